#include "platform/FileLength.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <algorithm>
#include <cmath>
#include <memory>

namespace filelength {

namespace {

// An AVI file's index, when present, names frames up to the file's end, less
// the index itself (16 bytes an entry); a file cut off before its index is
// read with the few entries its header names, far from its end.
constexpr double kIndexedShare = 0.9;
constexpr int64_t kIndexEntryBytes = 16;

int Interrupted(void* cancel) { return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0; }

struct CloseInput {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
using Input = std::unique_ptr<AVFormatContext, CloseInput>;

// How far into the file the index reaches, the index's own size included.
int64_t IndexedUpTo(const AVFormatContext& input) {
  int64_t last = 0;
  int64_t entries = 0;
  for (unsigned i = 0; i < input.nb_streams; ++i) {
    const int count = avformat_index_get_entries_count(input.streams[i]);
    if (count <= 0) continue;
    const AVIndexEntry* entry = avformat_index_get_entry(input.streams[i], count - 1);
    last = std::max(last, entry->pos + entry->size);
    entries += count;
  }
  return last + entries * kIndexEntryBytes;
}

bool IsAvi(const AVFormatContext& input) { return std::string_view(input.iformat->name) == "avi"; }

// Read with the header, before any stream is looked into.
bool IndexCoversFile(const AVFormatContext& input) {
  const int64_t size = avio_size(input.pb);
  return size > 0 && static_cast<double>(IndexedUpTo(input)) >= kIndexedShare * static_cast<double>(size);
}

bool LengthIsEstimated(const AVFormatContext& input) {
  if (input.duration == AV_NOPTS_VALUE || input.duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) {
    return true;
  }
  return IsAvi(input) && !IndexCoversFile(input);
}

}  // namespace

std::optional<double> MeasureEstimatedLength(const QByteArray& path, const std::atomic<bool>& cancel) {
  AVFormatContext* opening = avformat_alloc_context();
  if (!opening) return std::nullopt;
  opening->interrupt_callback = {&Interrupted, const_cast<std::atomic<bool>*>(&cancel)};
  // A local file only, as the engine reads it.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  const int opened = avformat_open_input(&opening, path.constData(), nullptr, &options);
  av_dict_free(&options);
  if (opened < 0) return std::nullopt;  // the context was freed
  const Input input(opening);
  // An indexed AVI file, the common case, is settled without reading further.
  if (IsAvi(*input) && IndexCoversFile(*input)) return std::nullopt;
  if (avformat_find_stream_info(input.get(), nullptr) < 0 || cancel.load()) return std::nullopt;
  if (!LengthIsEstimated(*input)) return std::nullopt;

  // The span from the first picture (or, without one, the first packet) to
  // the end of the last packet of any stream.
  const int video = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  double first = INFINITY;
  double firstPicture = INFINITY;
  double end = -INFINITY;
  AVPacket* packet = av_packet_alloc();
  if (!packet) return std::nullopt;
  while (!cancel.load() && av_read_frame(input.get(), packet) >= 0) {
    const int64_t at = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    // A packet cut off by the file's end holds no whole frame.
    const bool whole = (packet->flags & AV_PKT_FLAG_CORRUPT) == 0;
    if (whole && at != AV_NOPTS_VALUE && packet->stream_index >= 0 &&
        static_cast<unsigned>(packet->stream_index) < input->nb_streams) {
      const double base = av_q2d(input->streams[packet->stream_index]->time_base);
      const double from = static_cast<double>(at) * base;
      first = std::min(first, from);
      if (packet->stream_index == video) firstPicture = std::min(firstPicture, from);
      end = std::max(end, from + static_cast<double>(std::max<int64_t>(packet->duration, 0)) * base);
    }
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  if (cancel.load()) return std::nullopt;
  const double seconds = end - (std::isfinite(firstPicture) ? firstPicture : first);
  if (!std::isfinite(seconds) || seconds <= 0) return std::nullopt;
  return seconds;
}

}  // namespace filelength
