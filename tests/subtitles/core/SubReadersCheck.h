#pragma once
// One input through both subtitle readers, with the properties that must hold
// whatever the bytes: the fuzz target and the corpus replay share it.

#include <string>
#include <string_view>

// Reads input with the frame-based and with the time-based reader (errors of
// the program's own kinds are a normal outcome), each with its shortcuts and
// byte by byte, and checks that both ways agree, that every entry has its two
// numbers and only text characters, and that the index built from them finds
// every entry that can be due at its start frame. Returns a description of the
// first property broken, or an empty text.
std::string CheckSubReaders(std::string_view input);
