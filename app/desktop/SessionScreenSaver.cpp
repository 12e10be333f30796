#include "app/desktop/SessionScreenSaver.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
// A service that does not answer holds the program up no longer than this
// at the end of the run.
constexpr int kAnswerTimeoutMs = 1000;

QDBusMessage Call(const QString& method) {
  return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

}  // namespace

TSessionScreenSaver::TSessionScreenSaver(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {}

TSessionScreenSaver::~TSessionScreenSaver() {
  if (request_) {
    // The cookie is on its way: wait for it, so that it can be given back.
    request_->disconnect(this);
    request_->waitForFinished();
    TakeAnswer();
  }
  if (cookie_) Release(*cookie_, true);
}

void TSessionScreenSaver::Inhibit(bool inhibit) {
  if (inhibit == wanted_) return;
  wanted_ = inhibit;
  if (request_) return;  // the answer decides
  if (wanted_ && !cookie_) Request();
  if (!wanted_ && cookie_) Release(*std::exchange(cookie_, std::nullopt), false);
}

void TSessionScreenSaver::Request() {
  missing_ = !bus_.isConnected();
  if (missing_) return;
  QDBusMessage call = Call(QStringLiteral("Inhibit"));
  call << QStringLiteral("ZEMBA Video Player 2") << QStringLiteral("Playing a movie");
  request_ = new QDBusPendingCallWatcher(bus_.asyncCall(call, kAnswerTimeoutMs), this);
  connect(request_, &QDBusPendingCallWatcher::finished, this, [this] {
    TakeAnswer();
    // Given up while the request was under way.
    if (!wanted_ && cookie_) Release(*std::exchange(cookie_, std::nullopt), false);
  });
}

void TSessionScreenSaver::TakeAnswer() {
  const QDBusPendingReply<uint32_t> reply = *request_;
  request_->deleteLater();
  request_ = nullptr;
  // An error: no such service here.
  missing_ = reply.isError();
  if (!missing_) cookie_ = reply.value();
}

void TSessionScreenSaver::Release(uint32_t cookie, bool wait) {
  QDBusMessage call = Call(QStringLiteral("UnInhibit"));
  call << cookie;
  if (wait) {
    bus_.call(call, QDBus::Block, kAnswerTimeoutMs);
  } else {
    bus_.asyncCall(call);
  }
}
