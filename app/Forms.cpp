#include "app/Forms.h"

#include <QApplication>

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "app/PositionAccessibility.h"
#include "app/ProgramPicture.h"
#include "app/WindowAccessibility.h"
#include "app/desktop/FileDrop.h"
#include "platform/ButtonKeys.h"
#include "platform/ErrorBox.h"
#include "platform/FacePalette.h"
#include "platform/ScreenPlacement.h"
#include "playlist/OpenForm.h"
#include "playlist/SubtitleTimers.h"
#include "subtitles/PreviewForm.h"
#include "windows/FullScreen.h"
#include "windows/JumpFieldAccessible.h"
#include "windows/JumpFrame.h"
#include "windows/JumpTime.h"
#include "windows/NormalScreen.h"
#include "windows/Resolution.h"

namespace {

template <class Form>
void Release(Form*& form) {
  delete form;
  form = nullptr;
}

}  // namespace

void SetApplicationTitle() {
  QApplication::setApplicationName(kApplicationTitle);
  QApplication::setWindowIcon(ProgramWindowIcon());
}

void CreateForms(const TMediaPlayerOptions& options) {
  KeepInactiveTextReadable();
  InstallWindowAccessibility();
  InstallPositionAccessibility();
  InstallReturnPressesButtons();
  InstallJumpFieldAccessibility();
  MainForm = new TMainForm(options);
  MakeReadOutsReachable(*MainForm);
  NormalScreenForm = new TNormalScreenForm;
  // The video window comes up behind the tools without the keyboard focus:
  // the user stays in the main window, and a screen reader announces the
  // movie once instead of also reading the window that would take the focus.
  NormalScreenForm->setAttribute(Qt::WA_ShowWithoutActivating);
  AboutBox = new TAboutBox;
  JumpFrameForm = new TJumpFrameForm;
  JumpTimeForm = new TJumpTimeForm;
  OpenForm = new TOpenForm;
  PreviewForm = new TPreviewForm;
  FullScreenForm = new TFullScreenForm;
  ResolutionForm = new TResolutionForm(options);
  new TFileDrop(OpenForm, TAfterDrop::Add);
  for (QWidget* window : {static_cast<QWidget*>(MainForm), static_cast<QWidget*>(NormalScreenForm),
                          static_cast<QWidget*>(FullScreenForm)}) {
    new TFileDrop(window, TAfterDrop::AddAndPlay);
  }
  // The full-screen window covers its screen; the resolution window is never shown.
  for (QWidget* window : {static_cast<QWidget*>(MainForm), static_cast<QWidget*>(NormalScreenForm),
                          static_cast<QWidget*>(AboutBox), static_cast<QWidget*>(JumpFrameForm),
                          static_cast<QWidget*>(JumpTimeForm), static_cast<QWidget*>(OpenForm),
                          static_cast<QWidget*>(PreviewForm)}) {
    // The main window leaves the video window's subtitle rows free.
    KeepOnScreen(window, window == MainForm ? NormalScreenForm : nullptr);
  }
  // The subtitle timers follow the player and paint in the preview's style:
  // they start once every window exists.
  StartSubtitleTimers();
}

bool CreateFormsOrExplain(const TMediaPlayerOptions& options) {
  QString failure;
  try {
    CreateForms(options);
    return true;
  } catch (const EZembaError& e) {
    failure = e.message();
  } catch (const std::exception& e) {
    failure = QString::fromUtf8(e.what());
  }
  DestroyForms();
  ShowStandardError(failure + QStringLiteral(". The program cannot run without it and ends"));
  return false;
}

void DestroyForms() {
  Release(ResolutionForm);
  Release(FullScreenForm);
  Release(PreviewForm);
  Release(OpenForm);
  Release(JumpTimeForm);
  Release(JumpFrameForm);
  Release(AboutBox);
  Release(NormalScreenForm);
  Release(MainForm);
}
