#pragma once

// Text shown in a code page it was not written in, read back: the characters a page showed are
// written back as the bytes of the code page it showed them in, and those bytes are read as what
// they were. One repair over a table of the code pages people meet text shown in.

#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// Whether the text's characters past ASCII read naturally as they were shown: then it was shown
// in the code page it was written in, and is no mojibake to read back.
bool ReadsAsShown(const GuessContext& context, std::string_view text);

// Latin-1, as browsers show it (Windows-1252) and as Java and Python decode it (ISO-8859-1, its
// bytes 80 to 9F the C1 controls): "ä¸­æ–‡" for UTF-8, "ÖÐÎÄ" for GBK.
extern const Form kShownAsLatin1Form;
// BIG5, as a traditional-Chinese system shows GBK or UTF-8.
extern const Form kShownAsBig5Form;
// The DOS code page (IBM437), as a console shows bytes ("Σ╕¡µûç" for UTF-8's 中文).
extern const Form kShownAsDosForm;
// Windows-1251, as a Cyrillic system shows them.
extern const Form kShownAsCyrillicForm;

}  // namespace quillet
