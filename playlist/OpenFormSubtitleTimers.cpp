// The play-list window's subtitle timers, which drive the subtitle display of
// the main player (subtitles/SubtitleDisplay.h tells when they wake and what
// they do). Here the display is made from what the windows hold, and the
// player's reports, the check mark and the style window are connected to it.

#include <QAction>
#include <QTimer>

#include "app/MainForm.h"
#include "platform/ErrorBox.h"
#include "playlist/OpenForm.h"
#include "playlist/SubtitleTimers.h"
#include "subtitles/PreviewForm.h"
#include "subtitles/SubStyleDialogs.h"
#include "subtitles/SubtitleDisplay.h"
#include "windows/SubtitleLayer.h"

namespace {

// The style the preview window's dialogs and the main menu's "Transparent" hold.
std::optional<TSubStyle> HeldStyle() {
  if (!PreviewForm || !MainForm) return std::nullopt;
  return SubStyleOf(*PreviewForm->fdFontSub, *PreviewForm->cdColorSub, *PreviewForm->cdBkColorSub,
                    MainForm->mnTransparent->isChecked());
}

// The display as the main window and the play-list window hold it now.
TSubtitleDisplay SubtitleDisplay() {
  const TMediaPlayer& player = *MainForm->mpVideoPlayer;
  return {.Player = player,
          .Subs = OpenForm->Subs,
          .Layer = TSubtitleLayer::Of(player.Display()),
          .ShowSubChecked = MainForm->mnShowSub->isChecked(),
          .MsPerFrame = MainForm->MsPerFrame,
          .Style = HeldStyle,
          .ShowTimer = *OpenForm->tmShowSub,
          .HideTimer = *OpenForm->tmHideSub};
}

bool FormsExist() { return OpenForm && MainForm; }

}  // namespace

void StartSubtitleTimers() {
  if (!FormsExist()) return;
  TMediaPlayer* player = MainForm->mpVideoPlayer;
  QObject::connect(player, &TMediaPlayer::PositionChanged, OpenForm, [] {
    if (FormsExist()) SubtitleDisplay().FollowShowHideGuard();
  });
  QObject::connect(player, &TMediaPlayer::EnabledButtonsChanged, OpenForm, [] { ShowSubsAtPlaybackStart(); });
  QObject::connect(player, &TMediaPlayer::Jumped, OpenForm, [] { ShowSubsAfterJump(); });
  // The layer is emptied when the picture's place changes; the lines come
  // back in their new places once the change is done.
  const auto repaint = [] {
    if (FormsExist()) SubtitleDisplay().Repaint();
  };
  QObject::connect(player, &TMediaPlayer::DisplayRectSet, OpenForm, repaint, Qt::QueuedConnection);
  QObject::connect(MainForm->mnShowSub, &QAction::toggled, OpenForm, [] {
    RunGuarded([] {
      if (FormsExist()) SubtitleDisplay().FollowShowSubCheck();
    });
  });
  if (PreviewForm) {
    // Queued: the style's holders (the transparency check mark among them)
    // agree again once the handler that changed one of them is done.
    QObject::connect(PreviewForm, &TPreviewForm::StyleChanged, OpenForm, repaint, Qt::QueuedConnection);
  }
  OpenForm->tmRefreshSub->start();
  SubtitleDisplay().FollowShowHideGuard();
}

void ShowSubsAfterJump() {
  if (FormsExist()) SubtitleDisplay().AfterJump();
}

void ShowSubsAtPlaybackStart() {
  if (FormsExist()) SubtitleDisplay().AtPlaybackStart();
}

void TOpenForm::tmShowSubTimer() { SubtitleDisplay().ShowTick(); }

void TOpenForm::tmHideSubTimer() { SubtitleDisplay().HideTick(); }

void TOpenForm::tmRefreshSubTimer() { SubtitleDisplay().RefreshTick(); }
