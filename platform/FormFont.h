#pragma once
// The windows' font: "MS Sans Serif" at 8 points, which falls back to the
// desktop's default sans-serif typeface at the same size where it is missing.

#include <QFont>

QFont FormFont();
