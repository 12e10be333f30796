#pragma once
// Captions and pictures of the player buttons.

#include <QColor>
#include <QIcon>
#include <QString>

#include "platform/core/MediaTypes.h"

QString MediaButtonCaption(TMPBtnType button);
// The name a user reads and hears: the caption, written out ("Previous").
QString MediaButtonName(TMPBtnType button);
// The colour of a picture on a button face: the button's text colour when it
// stands out well from the face, otherwise black or white, whichever does.
QColor MediaGlyphColour(const QColor& face, const QColor& text);
// The button's picture on its enabled and disabled faces, for its text
// colour, with a disabled look.
QIcon MediaButtonIcon(TMPBtnType button, const QColor& face, const QColor& disabledFace, const QColor& text);
