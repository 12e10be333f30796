// The play-list window's subtitle timers: showing and taking away subtitles as
// the movie plays, and painting the current one again every second.
//
// The two fast timers have a 1-millisecond interval and their guards, but they
// only wake the program when a tick can find something new: while their guard
// can pass (a movie playing and "Show Subtitles" checked) and the position has
// moved since their last tick. The position changes only when the engine
// reports one (about once a frame), so a tick between two reports would only
// repeat the one before it. Every report, every change of the player state
// (the player's enabled-button set) and of the check mark arms the timers;
// each tick does its work and rests until the next. The guards stay in the
// handlers, and the refresh tick checks them once a second as well.
//
// The fast ticks follow the movie as it plays on. Whatever else moves the
// position or changes what is due (a seek of any kind, a new movie, "Show
// Subtitles" switched on) decides the screen anew from the entry that covers
// the position; switching subtitles off wipes them.

#include <QAction>
#include <QTimer>

#include "app/MainForm.h"
#include "platform/ErrorBox.h"
#include "playlist/OpenForm.h"
#include "subtitles/PreviewForm.h"
#include "subtitles/SubDrawing.h"
#include "subtitles/core/SubTiming.h"
#include "playlist/SubtitleTimers.h"
#include "windows/SubtitleLayer.h"

namespace {

bool ShowSubChecked() { return MainForm->mnShowSub->isChecked(); }

// A movie the engine dropped is closed before the main window hears of it (its
// report is queued): until then the state still reads Playing, and a tick has
// nothing to read and no error to show, as the update tick.
bool FastGuardPasses() {
  const TMediaPlayer& player = *MainForm->mpVideoPlayer;
  return ShowHideGuard(player, ShowSubChecked()) && player.IsOpen();
}

// Arms both fast timers together, so that they fire on the same wake-up, when
// their guard can pass; stops them when it cannot.
void FollowShowHideGuard() {
  if (!OpenForm || !MainForm) return;
  const bool run = FastGuardPasses();
  for (QTimer* timer : {OpenForm->tmShowSub, OpenForm->tmHideSub}) {
    if (run && !timer->isActive()) {
      timer->start();
    } else if (!run && timer->isActive()) {
      timer->stop();
    }
  }
}

void DrawCurrentSub() {
  if (!PreviewForm) return;
  DrawSub(*MainForm->mpVideoPlayer, *PreviewForm->fdFontSub, *PreviewForm->cdColorSub,
          *PreviewForm->cdBkColorSub, MainForm->mnTransparent->isChecked(), OpenForm->Subs.DataSub());
}

// Takes the subtitle off the screen at once.
void WipeCurrentSub() {
  if (TSubtitleLayer* layer = TSubtitleLayer::Of(MainForm->mpVideoPlayer->Display())) layer->Clear();
}

// Paints the current lines again (in the current style and places) while a
// movie is loaded and subtitles are shown.
void RepaintCurrentSub() {
  if (!OpenForm || !MainForm) return;
  if (RefreshGuard(*MainForm->mpVideoPlayer, ShowSubChecked())) DrawCurrentSub();
}

void FollowShowSubCheck(bool checked) {
  FollowShowHideGuard();
  if (checked) {
    ShowSubsAfterJump();
    return;
  }
  EmptySubOnScreen(OpenForm->Subs);
  WipeCurrentSub();
}

}  // namespace

void StartSubtitleTimers() {
  if (!OpenForm || !MainForm) return;
  TMediaPlayer* player = MainForm->mpVideoPlayer;
  QObject::connect(player, &TMediaPlayer::PositionChanged, OpenForm, [] { FollowShowHideGuard(); });
  QObject::connect(player, &TMediaPlayer::EnabledButtonsChanged, OpenForm, [] { ShowSubsAtPlaybackStart(); });
  QObject::connect(player, &TMediaPlayer::Jumped, OpenForm, [] { ShowSubsAfterJump(); });
  // The layer is emptied when the picture's place changes; the lines come
  // back in their new places once the change is done.
  QObject::connect(player, &TMediaPlayer::DisplayRectSet, OpenForm, [] { RepaintCurrentSub(); },
                   Qt::QueuedConnection);
  QObject::connect(MainForm->mnShowSub, &QAction::toggled, OpenForm,
                   [](bool checked) { RunGuarded([checked] { FollowShowSubCheck(checked); }); });
  if (PreviewForm) {
    // Queued: the style's holders (the transparency check mark among them)
    // agree again once the handler that changed one of them is done.
    QObject::connect(PreviewForm, &TPreviewForm::StyleChanged, OpenForm, [] { RepaintCurrentSub(); },
                     Qt::QueuedConnection);
  }
  OpenForm->tmRefreshSub->start();
  FollowShowHideGuard();
}

void ShowSubsAfterJump() {
  if (!OpenForm || !MainForm) return;
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  if (!ShowSubChecked() || !player.IsOpen()) return;
  RunGuarded([&player] {
    ShowCoveringSub(player, MainForm->MsPerFrame, OpenForm->Subs);
    DrawCurrentSub();
  });
}

void ShowSubsAtPlaybackStart() {
  if (!OpenForm || !MainForm) return;
  FollowShowHideGuard();
  // The engine may move on to the next frame at once, before the first tick
  // could see the frame it starts from. A show tick now sees it, so an entry
  // at the very start is not missed.
  if (OpenForm->tmShowSub->isActive()) RunGuarded([] { OpenForm->tmShowSubTimer(); });
}

void TOpenForm::tmShowSubTimer() {
  // Until the position moves again, another tick would find the same.
  tmShowSub->stop();
  if (!FastGuardPasses()) return;
  ShowSubAt(*MainForm->mpVideoPlayer, MainForm->MsPerFrame, Subs, DrawCurrentSub);
}

void TOpenForm::tmHideSubTimer() {
  tmHideSub->stop();
  if (!FastGuardPasses()) return;
  HideSubAt(*MainForm->mpVideoPlayer, MainForm->MsPerFrame, Subs, WipeCurrentSub);
}

void TOpenForm::tmRefreshSubTimer() {
  FollowShowHideGuard();
  if (!RefreshGuard(*MainForm->mpVideoPlayer, ShowSubChecked())) return;
  DrawCurrentSub();
}
