#pragma once

#include "guess/forms/form.h"

namespace quillet {

// The report's Ansi到Unicode_文本型 writes "&#20013&#-29739": references of UTF-16 units and
// nothing else (no ";"), negative past 7FFF; read back as its Unicode到Ansi_文本型 does.
extern const Form kUnitReferencesForm;

}  // namespace quillet
