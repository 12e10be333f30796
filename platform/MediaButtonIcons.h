#pragma once
// Captions and pictures of the player buttons.

#include <QIcon>
#include <QString>

#include "platform/MediaTypes.h"

class QStyle;

QString MediaButtonCaption(TMPBtnType button);
QIcon MediaButtonIcon(TMPBtnType button, const QStyle& style);
