#!/usr/bin/env bash
# Makes the test clips in the folder given (once: a stamp marks a finished set).
set -euo pipefail
dir=$1
version=10
[ -f "$dir/.stamp" ] && [ "$(cat "$dir/.stamp")" = "$version" ] && exit 0
mkdir -p "$dir"
cd "$dir"

ff() { ffmpeg -nostdin -hide_banner -loglevel error -y "$@"; }
pattern() { echo "testsrc=size=$1:rate=$2:duration=$3"; }
tone() { echo "sine=frequency=440:duration=$1:sample_rate=44100"; }
# Every clip is encoded at the same time as the others;
# the set is finished once each encoder has succeeded.
encoders=()
clip() { ff "$@" & encoders+=($!); }

clip -f lavfi -i "$(pattern 320x240 25 4)" -f lavfi -i "$(tone 4)" \
   -c:v mpeg1video -b:v 800k -c:a mp2 -b:a 128k -f mpeg m1_25fps.mpg
clip -f lavfi -i "$(pattern 320x240 24000/1001 4)" -f lavfi -i "$(tone 4)" \
   -c:v mpeg4 -vtag xvid -q:v 4 -c:a libmp3lame m4_23976.avi
clip -f lavfi -i "$(pattern 320x240 25 4)" -f lavfi -i "$(tone 4)" \
   -c:v wmv2 -b:v 800k -c:a wmav2 wmv2.asf
clip -f lavfi -i "$(pattern 720x576 25 4)" -f lavfi -i "$(tone 4)" \
   -c:v mpeg2video -b:v 4000k -c:a mp2 -f vob m2.mpeg
clip -f lavfi -i "$(pattern 320x240 25 0.5)" -f lavfi -i "$(tone 0.5)" \
   -c:v mpeg1video -b:v 800k -c:a mp2 -b:a 128k -f mpeg short05.mpg
clip -f lavfi -i "$(tone 4)" -c:a mp2 -f mpeg audioonly.mpg
clip -f lavfi -i "$(pattern 320x240 25 120)" -f lavfi -i "$(tone 120)" \
   -c:v mpeg1video -b:v 400k -c:a mp2 -b:a 64k -f mpeg long120.mpg
# MPEG-2 with keyframes 4 s apart: exact seeks need the demuxer to back off far.
clip -f lavfi -i "$(pattern 320x240 25 30)" -c:v mpeg2video -g 100 -b:v 600k -f vob gop100.mpeg
clip -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=10" -f lavfi -i "$(tone 10)" \
   -c:v libx264 -preset veryfast -pix_fmt yuv420p -g 50 -c:a aac h264_720p.mp4

# 50 fps, each frame's grey telling its number modulo 50 (luma 16 + 4 n).
clip -f lavfi -i "color=c=gray:s=320x240:r=50:d=8,geq=lum='16+mod(N\,50)*4':cb=128:cr=128" \
   -f lavfi -i "$(tone 8)" -c:v mpeg2video -q:v 2 -c:a mp2 -f vob frames50.mpg

# Movies whose length the engine can only estimate at load, each frame's grey
# telling its number modulo 50: a raw MPEG-2 video stream named .mpg (10 s,
# 300 frames), and an MJPEG AVI recording cut off before its index, whose
# header counts only the first second (as a camera's written at the start).
luma() { echo "color=c=gray:s=320x240:r=$1:d=$2,geq=lum='16+mod(N\\,50)*4':cb=128:cr=128"; }
clip -f lavfi -i "$(luma 30 10)" -c:v mpeg2video -q:v 2 -f mpeg2video raw_mpeg2.mpg
cut_avi() {
  ff -f lavfi -i "$(luma 20 12)" -f lavfi -i "$(tone 12)" -c:v mjpeg -q:v 4 -c:a pcm_s16le -ar 8000 cut.tmp.avi
  local index
  index=$(LC_ALL=C grep -obUa idx1 cut.tmp.avi | tail -n 1 | cut -d: -f1)
  head -c $((index * 4 / 5)) cut.tmp.avi > cut_avi.avi
  rm cut.tmp.avi
  # Each count is a 32-bit little-endian number: the main header's frames,
  # then each stream header's length (video 20 frames, sound 8 000 samples).
  patch_count() { printf "$3" | dd of=cut_avi.avi bs=1 seek=$(($(LC_ALL=C grep -obUa "$1" cut_avi.avi | sed -n "$2p" | cut -d: -f1) + $4)) conv=notrunc status=none; }
  patch_count avih 1 '\x14\x00\x00\x00' 24
  patch_count strh 1 '\x14\x00\x00\x00' 40
  patch_count strh 2 '\x40\x1f\x00\x00' 40
}
cut_avi & encoders+=($!)
# A 16:9 broadcast picture of 720x576 pixels.
clip -f lavfi -i "$(pattern 720x576 25 2)" -f lavfi -i "$(tone 2)" -c:v mpeg2video -aspect 16:9 -c:a mp2 \
   -f vob wide169.mpg
# A transport stream whose sound starts 0.84 s before its 61 pictures.
clip -f lavfi -i "sine=frequency=440:duration=3.28:sample_rate=48000" -itsoffset 0.84 -f lavfi -i "$(luma 25 2.44)" \
   -map 1:v -map 0:a -c:v mpeg2video -q:v 2 -c:a mp2 -f mpegts sound_first.mpg

# A 2.5-hour movie of one tiny frame a second: long enough for the hour fields
# and for products beyond 32 bits.
clip -f lavfi -i "testsrc=size=32x32:rate=1:duration=9000" -c:v mpeg4 -g 60 -q:v 10 film9000.avi

# Half a second in each container the engine reads, every one named .mpg.
mkdir -p containers
container() {
  name=$1
  shift
  clip -f lavfi -i "$(pattern 160x128 25 0.5)" -f lavfi -i sine=duration=0.5 "$@" "containers/$name.mpg"
}
container mpeg-ps -c:v mpeg1video -c:a mp2 -f mpeg
container vob -c:v mpeg2video -c:a mp2 -f vob
container mpeg-ts -c:v mpeg2video -c:a mp2 -f mpegts
container elementary-mpeg2 -an -c:v mpeg2video -f mpeg2video
container elementary-mpeg4 -an -c:v mpeg4 -f m4v
container elementary-h264 -an -c:v libx264 -f h264
container avi -c:v mpeg4 -c:a libmp3lame -f avi
container asf -c:v wmv2 -c:a wmav2 -f asf
container mp4 -c:v libx264 -c:a aac -f mp4
container mov -c:v mpeg4 -c:a aac -f mov
container matroska -c:v libx264 -c:a aac -f matroska
container webm -c:v libvpx -c:a libvorbis -f webm
container ogg -c:v libtheora -c:a libvorbis -f ogg
container flv -c:v flv -c:a libmp3lame -ar 44100 -f flv
container nut -c:v mpeg4 -c:a mp2 -f nut
container mxf -c:v mpeg2video -c:a pcm_s16le -ar 48000 -f mxf
container mpeg-audio -vn -c:a mp2 -f mp2

# One picture (it lasts one frame), and an AVI without a single frame (it
# opens but lasts no time at all).
clip -f lavfi -i "$(pattern 320x240 25 1)" -frames:v 1 -c:v mpeg1video -f mpeg oneframe.mpg
clip -f lavfi -i "$(pattern 320x240 25 1)" -frames:v 0 -c:v mpeg4 -f avi noframes.avi

# Not movies: random bytes (the same every time) and an empty file.
LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 200000; i++) printf "%c", int(rand() * 256) }' > random.mpg
: > empty.mpg

for encoder in "${encoders[@]}"; do wait "$encoder"; done
echo "$version" > .stamp
