#include "Engine/ui/RichTextLabel.h"

#include <algorithm>

namespace engine {

int RichTextLabel::GetVisibleCharacterCount() const {
    const int count = GetCharacterCount();
    return maxVisibleCharacters < 0 ? count : std::min(count, maxVisibleCharacters);
}

int RichTextLabel::CountCharacters(const std::string& richText) {
    int count = 0;
    bool inTag = false;
    for (std::size_t i = 0; i < richText.size(); ++i) {
        const char c = richText[i];
        if (inTag) {
            if (c == '>') inTag = false;
            continue;
        }
        // A '<' opens a tag only when a '>' closes it later; otherwise it is shown as written.
        if (c == '<' && richText.find('>', i) != std::string::npos) {
            inTag = true;
            continue;
        }
        // UTF-8 continuation bytes belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace engine
