#pragma once
// The process's heap settings, made first thing in main, before any thread
// starts.
//
// The playback engine decodes and demuxes on several threads. glibc's malloc
// gives a thread that finds the heap busy a heap of its own, up to eight per
// core, and what is freed in one of those heaps stays with it: playing a 720p
// movie held about 20 MB more resident memory that way (measured in
// docs/benchmarks.md). Two heaps keep that waste small at no cost in speed
// measurable on two cores: the threads that allocate in bursts (the decoder's)
// rarely meet.
void LimitHeapArenas();
