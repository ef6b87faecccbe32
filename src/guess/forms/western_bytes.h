#pragma once

#include "guess/forms/form.h"

namespace quillet {

// The text written back as the Windows-1252 bytes a browser showed it as: UTF-8 or a Chinese
// code page's bytes read as Latin-1 ("ä¸­æ–‡", "ÖÐÎÄ").
extern const Form kWesternBytesForm;

}  // namespace quillet
