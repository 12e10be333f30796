#pragma once
// The program's picture (app/resources/zemba.svg): the About box shows it and
// every window carries it as its icon.

#include <QIcon>
#include <QPixmap>

QIcon ProgramWindowIcon();
// The picture stretched to `size` (logical pixels) for a screen of the given ratio.
QPixmap ProgramPicture(QSize size, qreal devicePixelRatio);
