// A playback engine that cannot start: the program says so in one error box,
// keeps no half-made window and reports that it cannot run.

#include <gtest/gtest.h>

#include <QStringList>

#include "app/Forms.h"
#include "app/MainForm.h"
#include "platform/ErrorBox.h"
#include "platform/MpvHandle.h"
#include "platform/testing/EngineTestHooks.h"
#include "playlist/OpenForm.h"
#include "windows/NormalScreen.h"
#include "windows/Resolution.h"

namespace {

TEST(EngineStartFailure, OneBoxNoWindowLeftAndTheNextStartWorks) {
  // The main window's player is the one engine that starts with the program;
  // the measuring players start theirs when they first measure a movie.
  QStringList errors;
  SetErrorDisplaySink([&errors](const QString& text) { errors.push_back(text); });
  EngineTestHooks::FailStarts(0);
  const bool started = CreateFormsOrExplain(TMediaPlayerOptions{QStringLiteral("null")});
  EngineTestHooks::FailStarts(-1);
  EXPECT_FALSE(started);
  ASSERT_EQ(errors.size(), 1) << errors.join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(errors.first(),
            QStringLiteral(
                "The playback engine could not be started. The program cannot run without it and ends."));
  EXPECT_EQ(MainForm, nullptr);
  EXPECT_EQ(NormalScreenForm, nullptr);
  EXPECT_EQ(OpenForm, nullptr);
  EXPECT_EQ(ResolutionForm, nullptr);

  EXPECT_TRUE(CreateFormsOrExplain(TMediaPlayerOptions{QStringLiteral("null")}));
  EXPECT_EQ(errors.size(), 1);
  EXPECT_NE(ResolutionForm, nullptr);
  DestroyForms();
  SetErrorDisplaySink({});
}

}  // namespace
