/*
 * Names the guess's steps: an inflate name is the format, 解压 and an optional charset suffix, and
 * the full list gathers every form's names, row forms before the others, then the inflate names
 * and the cut step.
 */
#include "guess/search/step_names.h"

#include <algorithm>

#include "guess/bytes/inflate.h"
#include "guess/bytes/readings.h"

namespace quillet {

std::string InflateStepName(std::string_view format, std::optional<ReadAs> charset) {
  std::string name = std::string(format) + "解压";
  if (charset) name += CharsetSuffix(*charset);
  return name;
}

std::vector<std::string> StepNames() {
  std::vector<std::string> names;
  // A linear search keeps each name where it first appeared, so a name that several forms share
  // stays in its earliest place.
  const auto add = [&names](std::string name) {
    if (std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(std::move(name));
  };
  const auto add_form = [&add](const Form& form) {
    if (form.yields == Yields::kText) {
      add(StepName(form));
      return;
    }
    // A form yielding bytes gets one name per charset it allows, in kReadingOrder, and then its
    // own name.
    for (const ReadAs charset : kReadingOrder) {
      if ((form.charsets & Bit(charset)) != 0) add(ReadingStepName(form, charset));
    }
    add(StepName(form));  // bytes that are a file of a known type
  };
  // The forms that are rows of the report, or read as rows do, first.
  const auto row = [](const Form* form) { return form->row || !form->row_readings.empty(); };
  for (const Form* form : Forms()) {
    if (row(form)) add_form(*form);
  }
  for (const Form* form : Forms()) {
    if (!row(form)) add_form(*form);
  }
  for (const std::string_view format : kInflateFormats) {
    add(InflateStepName(format));
    for (const ReadAs charset : kReadingOrder) {
      if ((kEveryCharset & Bit(charset)) != 0) add(InflateStepName(format, charset));
    }
  }
  add(std::string(kCutStepName));
  return names;
}

}  // namespace quillet
