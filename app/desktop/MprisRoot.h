#pragma once
// org.mpris.MediaPlayer2: the program itself. Raise brings the main window
// forward; Quit ends the program as "Exit" does. No track list and no
// full-screen switch from outside; local files of the play list's kinds are
// opened by address (the player interface's OpenUri).

#include <QDBusAbstractAdaptor>
#include <QStringList>

class TMprisService;

class TMprisRoot : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
  Q_PROPERTY(bool CanQuit READ canQuit)
  Q_PROPERTY(bool CanRaise READ canRaise)
  Q_PROPERTY(bool HasTrackList READ hasTrackList)
  Q_PROPERTY(QString Identity READ identity)
  Q_PROPERTY(QString DesktopEntry READ desktopEntry)
  Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
  Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)

 public:
  explicit TMprisRoot(TMprisService* service);

  bool canQuit() const { return true; }
  bool canRaise() const { return true; }
  bool hasTrackList() const { return false; }
  QString identity() const;
  QString desktopEntry() const;
  QStringList supportedUriSchemes() const { return {QStringLiteral("file")}; }
  QStringList supportedMimeTypes() const;

 public slots:
  void Raise();
  void Quit();

 private:
  TMprisService* service_;
};
