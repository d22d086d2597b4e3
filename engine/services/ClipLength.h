#pragma once
// Length of an audio file in seconds, read from its headers without decoding: WAV from the
// format and data chunks, Ogg (Vorbis or Opus) from the sample rate of the first page and the
// granule position of the last page. Nothing when the file is not one of these or is damaged.
#include <filesystem>
#include <optional>

namespace eng {

std::optional<double> clipLengthSeconds(const std::filesystem::path& file);

}  // namespace eng
