// The play-list window's subtitle timers: showing and taking away subtitles as
// the movie plays, and painting the current one again every second.

#include "playlist/OpenForm.h"

void TOpenForm::tmShowSubTimer() {}
void TOpenForm::tmHideSubTimer() {}
void TOpenForm::tmRefreshSubTimer() {}
