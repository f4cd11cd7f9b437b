#include "platform/str_convert.h"

std::int32_t StrToIntDef(std::string_view, std::int32_t defaultValue) { return defaultValue; }
std::string IntToStr(std::int32_t value) { return std::to_string(value); }
