#pragma once

#include "guess/forms/form.h"

namespace quillet {

// UTF-8 shown as GBK that lost some of its bytes on the way: the mojibake repair puts back what
// it can, each character it guesses costing the reading.
extern const Form kRepairedUtf8Form;

}  // namespace quillet
