#pragma once
// SIGTERM (a log-out, kill), SIGINT (Ctrl+C in a terminal) and SIGHUP (the
// terminal or session that started the program closed) end the program as
// "Exit" does, so that everything it holds is given back on the way out.
// The handler only writes a byte to a pipe; the main loop reads it and runs
// the command.

#include <QObject>
#include <functional>

class QSocketNotifier;

// A write to a pipe or socket whose reader has gone (the audio libraries
// write to a closed standard error) fails with an error instead of killing
// the program. Called first thing at start.
void IgnoreBrokenPipes();

class TExitSignals : public QObject {
  Q_OBJECT

 public:
  // `exit` runs on the main loop once per signal. Only one instance at a time.
  explicit TExitSignals(std::function<void()> exit, QObject* parent = nullptr);
  // The signals' default actions come back.
  ~TExitSignals() override;

 private:
  void Received();

  std::function<void()> exit_;
  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
};
