// The one table of decoding forms: what copying left first, the report's decoders, then the
// web's other forms. The order is that of their candidates among equals.

#include "guess/forms/base32.h"
#include "guess/forms/base64.h"
#include "guess/forms/base64_url.h"
#include "guess/forms/byte_escapes.h"
#include "guess/forms/byte_notation.h"
#include "guess/forms/copy_artefacts.h"
#include "guess/forms/css_escapes.h"
#include "guess/forms/form.h"
#include "guess/forms/form_encoding.h"
#include "guess/forms/gbk_bytes.h"
#include "guess/forms/html_references.h"
#include "guess/forms/json_escapes.h"
#include "guess/forms/jwt.h"
#include "guess/forms/mime_words.h"
#include "guess/forms/percent_decoding.h"
#include "guess/forms/punycode.h"
#include "guess/forms/quoted_printable.h"
#include "guess/forms/rc4_list.h"
#include "guess/forms/repaired_utf8.h"
#include "guess/forms/rot13.h"
#include "guess/forms/script_unescape.h"
#include "guess/forms/shown_in_code_page.h"
#include "guess/forms/unicode_escapes.h"
#include "guess/forms/unit_references.h"
#include "guess/forms/utf7.h"

namespace quillet {
namespace {

constexpr const Form* kForms[] = {
    &kCopyArtefactsForm,  // what copying left goes before anything is read
    &kRc4ListForm,
    &kUrlForm,
    &kBase64Form,
    &kGbkBytesForm,
    &kScriptUnescapeForm,
    &kUnitReferencesForm,
    &kFormEncodingForm,
    &kBase64UrlForm,
    &kBase32Form,
    &kHexadecimalForm,
    &kDecimalBytesForm,
    &kBinaryBytesForm,
    &kByteEscapesForm,
    &kQuotedPrintableForm,
    &kHtmlReferencesForm,
    &kUnicodeEscapesForm,
    &kJsonEscapesForm,
    &kCssEscapesForm,
    &kMimeWordsForm,
    &kUtf7Form,
    &kImapUtf7Form,
    &kPunycodeForm,
    &kJwtForm,
    &kShownAsLatin1Form,
    &kShownAsBig5Form,
    &kShownAsDosForm,
    &kShownAsCyrillicForm,
    &kRepairedUtf8Form,
    &kRot13Form,
    &kCopyArtefactsForm,
};

}  // namespace

std::span<const Form* const> Forms() { return kForms; }

}  // namespace quillet
