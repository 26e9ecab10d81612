#pragma once
// Small enums shared by widgets and package descriptions.

namespace gui {

enum class AutoSize { None, Both, Height, Shrink };
enum class ButtonMode { Common, Check, Radio };
enum class ProgressTitleType { Percent, ValueAndMax, Value, Max };

}  // namespace gui
