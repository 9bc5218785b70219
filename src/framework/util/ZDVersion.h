/*
 * Holds a version as three integers that callers may read and write directly. The full comparisons
 * go through one tuple, so they agree with each other and rank the first code above the second and
 * the second above the third.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "framework/coding/IZDCoding.h"

namespace Zendal3D {

/// The framework's own version.
struct Zendal3DVersion {
    static constexpr std::string_view Version = "1.4.2";
};

/// A version number: major.minor.patch.
class ZDVersion final : public IZDCoding {
public:
    int VersionCode1 = 0;
    int VersionCode2 = 0;
    int VersionCode3 = 0;

    ZDVersion() = default;
    // Takes the numbers as given, without a range check.
    ZDVersion(int major, int minor, int patch) : VersionCode1(major), VersionCode2(minor), VersionCode3(patch) {}
    explicit ZDVersion(std::string_view text) { SetVersion(text); }

    void SetVersion(std::string_view text);

    bool IsEqual(const ZDVersion& other) const { return Codes() == other.Codes(); }
    // Lexicographic, not digit by digit: 1.10.0 is higher than 1.9.9 because 10 is above 9 in the
    // second code.
    bool IsHigherThan(const ZDVersion& other) const { return Codes() > other.Codes(); }
    bool IsSmallerThan(const ZDVersion& other) const { return Codes() < other.Codes(); }
    /// Newer by more than a patch.
    bool HigherThanTwo(const ZDVersion& other) const;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    // Builds a fresh tuple of copies on each call, so it follows direct changes to the fields.
    std::tuple<int, int, int> Codes() const { return {VersionCode1, VersionCode2, VersionCode3}; }
};

}  // namespace Zendal3D
