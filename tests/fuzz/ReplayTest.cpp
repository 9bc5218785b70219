#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/FuzzTargets.h"
#include "host/posix/Installation.h"

namespace Game::Fuzz {

namespace {

namespace fs = std::filesystem;

/// The inputs kept in the tree for a target: what the fuzzer found that reached new code, and every input that once
/// crashed, hung or broke a promise, each of which the code now survives.
std::vector<fs::path> KeptInputs(std::string_view target) {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / FUZZ_CORPUS / target;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        inputs.push_back(entry.path());
    }
    std::ranges::sort(inputs);
    return inputs;
}

std::string Bytes(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

class FuzzReplay : public testing::TestWithParam<std::string_view> {
protected:
    Ground _ground;
};

}  // namespace

TEST_P(FuzzReplay, EveryKeptInputIsReadSafely) {
    const Target& target = *FindTarget(GetParam());
    const std::vector<fs::path> inputs = KeptInputs(target.Name);
    ASSERT_FALSE(inputs.empty()) << "no corpus for " << target.Name;
    for (const fs::path& input : inputs) {
        const Finding finding = target.Run(Bytes(input));
        EXPECT_FALSE(finding) << input.filename() << ": " << finding.value_or("");
        (void)Log::TakeFaults();
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         testing::Values("level-file", "keyed-archive", "string-table", "config-tables"),
                         [](const auto& info) {
                             std::string name(info.param);
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace Game::Fuzz
