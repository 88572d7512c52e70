#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A text with its tags taken out, and what they said about each letter.
struct MarkedText {
  struct Mark {
    float size = 0;  // 0: the text's own
    int link = -1;   // index into `links`
  };

  std::u32string letters;
  std::vector<Mark> marks;  // one for each letter
  std::vector<std::string> links;
};

// Reads <size=40>...</size> and <link=terms>...</link>; values may be quoted. Anything else stays as written.
MarkedText ReadMarkup(std::string_view text);
MarkedText Unmarked(std::string_view text);

}  // namespace engine
