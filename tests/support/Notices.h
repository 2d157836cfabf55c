#pragma once

#include "platform/forms/Form.h"

/// The notices that the window, or a window inside it, has on the screen; oldest first.
std::vector<TForm*> NoticesOf(const TComponent& window);
/// Their titles, and their texts.
TStringList NoticeTitles(const TComponent& window);
TStringList NoticeTexts(const TComponent& window);
