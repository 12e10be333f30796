/*
 * Turns termination signals into an ordinary call on the main loop: the handler writes to a pipe,
 * whose notifier wakes Received to run the exit callback.
 */
#include "app/desktop/ExitSignals.h"

#include <fcntl.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

int writeEnd = -1;

void OnSignal(int) {
  // The handler may interrupt code that is about to read errno, so write must not change it.
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a wake-up.
  [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
  errno = saved;
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void IgnoreBrokenPipes() { Handle(SIGPIPE, SIG_IGN); }

TExitSignals::TExitSignals(std::function<void()> exit, QObject* parent)
    : QObject(parent), exit_(std::move(exit)) {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  // Set before the handlers are installed, as OnSignal writes to it.
  writeEnd = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TExitSignals::Received);
  Handle(SIGTERM, OnSignal);
  Handle(SIGINT, OnSignal);
  Handle(SIGHUP, OnSignal);
}

TExitSignals::~TExitSignals() {
  if (pipe_[0] < 0) return;
  // Default actions return before the pipe closes, so no handler writes to a closed descriptor.
  Handle(SIGTERM, SIG_DFL);
  Handle(SIGINT, SIG_DFL);
  Handle(SIGHUP, SIG_DFL);
  writeEnd = -1;
  delete notifier_;
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void TExitSignals::Received() {
  char bytes[16];
  // The non-blocking read ends the loop once the pipe is empty; signals drained together lead to
  // one call.
  while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  exit_();
}
