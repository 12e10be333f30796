#pragma once
// Captions and pictures of the player buttons.

#include <QIcon>
#include <QString>

#include "platform/core/MediaTypes.h"

class QStyle;

QString MediaButtonCaption(TMPBtnType button);
// The name a user reads and hears: the caption, written out ("Previous").
QString MediaButtonName(TMPBtnType button);
QIcon MediaButtonIcon(TMPBtnType button, const QStyle& style);
