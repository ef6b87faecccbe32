#pragma once

#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// ROT13: each Latin letter thirteen places on, which forums and puzzles hide spoilers with.
std::string Rot13(std::string_view text);

extern const Form kRot13Form;

}  // namespace quillet
