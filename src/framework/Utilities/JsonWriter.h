// The save document's text writer: compact JSON from a save value, members in insertion order.
#pragma once

#include <string>

#include "framework/Utilities/SaveValue.h"

namespace Tamsk {

// addQuoteEscapes puts a reverse solidus before every quotation mark the writer adds itself,
// for embedding the text in a quoted string.
std::string ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes = false);

}  // namespace Tamsk
