#pragma once
// The player as a member of the desktop: while a movie plays, the desktop's
// screen saver and the X server's own are held off, and a saver program of
// its own (xscreensaver) too while the desktop's service is missing; the media keys and the
// desktop's media controls reach the main window's commands (MPRIS). Both
// follow whether the engine plays a movie (PlaybackStatus.h), looked at after
// every change of state and after every tick of the update loop (which
// notices the end of a movie); a command that passes through Ready on its way
// back to Playing (Next, Previous) is seen once it is done.

#include <QDBusConnection>
#include <QObject>
#include <memory>

class TMainForm;
class TMprisService;
class TSessionScreenSaver;
class TXScreenSaver;
class TSaverProgram;

class TDesktopLink : public QObject {
  Q_OBJECT

 public:
  TDesktopLink(TMainForm& form, const QDBusConnection& bus);
  // Gives every inhibition back: the program is ending.
  ~TDesktopLink() override;

  TMprisService& Mpris() const { return *mpris_; }

 private:
  void Schedule();
  void Follow();

  TMainForm& form_;
  TMprisService* mpris_ = nullptr;
  TSessionScreenSaver* sessionSaver_ = nullptr;
  std::unique_ptr<TXScreenSaver> xSaver_;
  std::unique_ptr<TSaverProgram> saverProgram_;
  bool scheduled_ = false;
};
