// The play-list window's subtitle timers: showing and taking away subtitles as
// the movie plays, and painting the current one again every second.
//
// The two fast timers keep their 1-millisecond interval while they run, but
// they run only while their guard can pass. The player state is the main
// player's enabled-button set and the setting is the check mark of "Show
// Subtitles"; both announce every change (the player's EnabledButtonsChanged,
// the item's toggled), and each announcement starts or stops the timers, so
// they never wake the program while paused, stopped, without a movie or with
// subtitles hidden. The guards stay in the handlers too, and the refresh tick
// checks once a second as well.

#include <QAction>
#include <QTimer>

#include "app/MainForm.h"
#include "playlist/OpenForm.h"
#include "subtitles/PreviewForm.h"
#include "subtitles/SubDrawing.h"
#include "subtitles/SubTiming.h"
#include "subtitles/SubtitleTimers.h"
#include "windows/SubtitleLayer.h"

namespace {

bool ShowSubChecked() { return MainForm->mnShowSub->isChecked(); }

// Starts the fast timers together, so that they fire on the same wake-ups, or
// stops them.
void FollowShowHideGuard() {
  if (!OpenForm || !MainForm) return;
  const bool run = ShowHideGuard(*MainForm->mpVideoPlayer, ShowSubChecked());
  if (run == OpenForm->tmShowSub->isActive() && run == OpenForm->tmHideSub->isActive()) return;
  for (QTimer* timer : {OpenForm->tmShowSub, OpenForm->tmHideSub}) {
    if (run) {
      timer->start();
    } else {
      timer->stop();
    }
  }
}

void DrawCurrentSub() {
  if (!PreviewForm) return;
  DrawSub(*MainForm->mpVideoPlayer, *PreviewForm->fdFontSub, *PreviewForm->cdColorSub,
          *PreviewForm->cdBkColorSub, MainForm->mnTransparent->isChecked(), OpenForm->Subs.DataSub());
}

}  // namespace

void StartSubtitleTimers() {
  if (!OpenForm || !MainForm) return;
  QObject::connect(MainForm->mpVideoPlayer, &TMediaPlayer::EnabledButtonsChanged, OpenForm,
                   [] { FollowShowHideGuard(); });
  QObject::connect(MainForm->mnShowSub, &QAction::toggled, OpenForm, [] { FollowShowHideGuard(); });
  OpenForm->tmRefreshSub->start();
  FollowShowHideGuard();
}

void TOpenForm::tmShowSubTimer() {
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  if (!ShowHideGuard(player, ShowSubChecked())) {
    FollowShowHideGuard();
    return;
  }
  ShowSubAt(player, MainForm->MsPerFrame, Subs, DrawCurrentSub);
}

void TOpenForm::tmHideSubTimer() {
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  if (!ShowHideGuard(player, ShowSubChecked())) {
    FollowShowHideGuard();
    return;
  }
  QWidget* display = player.Display();
  const TSubtitleLayer* layer = TSubtitleLayer::Of(display);
  HideSubAt(player, MainForm->MsPerFrame, Subs, display ? display->size() : QSize(),
            layer && !layer->IsEmpty());
}

void TOpenForm::tmRefreshSubTimer() {
  FollowShowHideGuard();
  if (!RefreshGuard(*MainForm->mpVideoPlayer, ShowSubChecked())) return;
  DrawCurrentSub();
}
