// A season's box-score log damaged, as the file viewer opens it: the editor's text, a
// search through it and the bytes it would save back.
#include <QString>
#include <string>

#include "steward/viewer_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text =
        steward::editorText(std::string(reinterpret_cast<const char*>(data), size));
    steward::fileBytes(text);
    const std::u16string wide = QString::fromStdString(text).toStdU16String();
    for (size_t from : {size_t{0}, wide.size() / 2, wide.size()})
        steward::findText(wide, u"TOUCHDOWN", from);
    return 0;
}
