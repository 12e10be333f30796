#include "windows/VideoTarget.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/core/MediaPlayerInterface.h"
#include "windows/FullScreen.h"
#include "windows/NormalScreen.h"

void ShowPictureIn(IMediaPlayer& player, bool fullScreen) {
  if (fullScreen) {
    player.SetDisplay(FullScreenForm);
    player.SetDisplayRect(QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->geometry().size()));
  } else {
    player.SetDisplay(NormalScreenForm);
    // The client area, where the picture is shown, not the outer size.
    player.SetDisplayRect(QRect(QPoint(0, 0), NormalScreenForm->size()));
  }
}
