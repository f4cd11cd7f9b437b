// The results a modal dialog gives its caller.
#pragma once

inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
