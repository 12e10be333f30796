#pragma once
// org.mpris.MediaPlayer2.Player: the playback commands and what the desktop
// shows of playback. Each command is the main window's own, run as its menu
// item runs it, and does nothing in a state that command does not serve; Seek
// and SetPosition move like the skip commands and jump dialogs, which play on
// from the new place, and a run of them that arrives while one is moving
// comes down to the last. Shuffle is the Extras menu's check item. Rate and
// volume are fixed: setting the rate changes nothing, the volume is only read.
// OpenUri adds a local file as a file dropped on the main window is, and plays
// the movie whether it was listed before or not; the reply comes once that is
// done, and says what kept it from being done. Addresses that arrive while one
// is opened give way to the last of them.

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QVariantMap>
#include <optional>

class TMprisService;

class TMprisPlayer : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
  Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
  Q_PROPERTY(double Rate READ rate WRITE setRate)
  Q_PROPERTY(double MinimumRate READ rate)
  Q_PROPERTY(double MaximumRate READ rate)
  Q_PROPERTY(double Volume READ volume)
  Q_PROPERTY(bool Shuffle READ shuffle WRITE setShuffle)
  Q_PROPERTY(QVariantMap Metadata READ metadata)
  Q_PROPERTY(qlonglong Position READ position)
  Q_PROPERTY(bool CanGoNext READ canGoNext)
  Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
  Q_PROPERTY(bool CanPlay READ canPlay)
  Q_PROPERTY(bool CanPause READ canPause)
  Q_PROPERTY(bool CanSeek READ canSeek)
  Q_PROPERTY(bool CanControl READ canControl)

 public:
  explicit TMprisPlayer(TMprisService* service);

  QString playbackStatus() const;
  double rate() const { return 1.0; }
  void setRate(double) {}
  double volume() const { return 1.0; }
  bool shuffle() const;
  void setShuffle(bool shuffle);
  QVariantMap metadata() const;
  // Microseconds.
  qlonglong position() const;
  bool canGoNext() const;
  bool canGoPrevious() const;
  bool canPlay() const;
  bool canPause() const;
  bool canSeek() const;
  bool canControl() const { return true; }

 public slots:
  void Play();
  void Pause();
  void PlayPause();
  void Stop();
  void Next();
  void Previous();
  void Seek(qlonglong offsetUs);
  void SetPosition(const QDBusObjectPath& trackId, qlonglong positionUs);
  // Answers with an error for an address that is no local file of a kind
  // the play list takes, or that could not be added or played.
  void OpenUri(const QString& uri, const QDBusMessage& message);

 signals:
  void Seeked(qlonglong positionUs);

 private:
  QVariant Property(const char* name) const;
  // Moves to `ms` and plays, as a jump does; nothing without a movie.
  void JumpTo(qlonglong ms);

  // Opens the last address asked for, and replies.
  void RunOpen();
  void PostOpen();

  TMprisService* service_;
  struct TOpenRequest {
    QDBusMessage message;
    QString address;
  };
  std::optional<TOpenRequest> pendingOpen_;
  bool openPosted_ = false;
  bool opening_ = false;
};
