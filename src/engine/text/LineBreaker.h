#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Finds where a line may begin: at the breaks of the Unicode line rules, with words of languages written without
/// spaces (Thai, Chinese, Japanese) found in the system's dictionaries. Words that the Thai dictionary lacks, which it
/// cuts into pieces by guess, are joined where a piece could not begin a syllable.
class LineBreaker {
public:
    LineBreaker();
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    /// For each UTF-16 unit, and the end, whether a line may start there.
    std::vector<bool> FindStarts(std::u16string_view text) const;

private:
    struct Rules;
    std::unique_ptr<Rules> _rules;
};

}  // namespace Engine
