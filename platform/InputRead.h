// One read of a piece of the X server's input state (the keys, the pointer or the focus) that
// answers the questions about it, so that a frame costs at most one round trip a piece and not
// one a question. Each question takes the read's answer once a frame: a question that the read
// has answered already in this frame reads anew, so that a loop polling one key, the button or
// the focus sees it change. An event that reports a change after the read makes it stale. While
// the events report every change of the piece (the window holds the pointer, or the keyboard
// focus), a read answers later frames too; otherwise it goes stale with its frame. Included
// only by platform sources.
#pragma once
#include <cstdint>

namespace platform {

class InputRead {
 public:
  // A question's last answer: the read that gave it, in the frame it was asked; the empty mark
  // names no read.
  struct Mark {
    uint32_t read = 0, frame = 0;
  };

  bool Stale() const { return stale_; }
  // Whether the question whose last answer is `answered` must read the state anew.
  bool MustRead(const Mark& answered) const {
    return stale_ || (answered.read == reads_ && answered.frame == frame_);
  }
  // The same, where a read that could still answer is first checked against what has come
  // since: `drain` takes in the events, which make the read stale if one reports a change.
  // A question that must read anyway takes them in with its read.
  bool MustReadAfter(const Mark& answered, void (*drain)()) {
    if (MustRead(answered)) return true;
    drain();
    return MustRead(answered);
  }
  // A read was made by the request numbered `serial`: the server's events from before it carry
  // lower numbers and cannot make it stale.
  void Read(unsigned long serial) {
    ++reads_;
    stale_ = false;
    serial_ = serial;
  }
  // The question whose mark is `answered` takes its answer from the last read.
  void Answer(Mark* answered) const { *answered = {reads_, frame_}; }
  // An event that reports a change, numbered with the last request the server had handled.
  void Reported(unsigned long serial) {
    if (serial >= serial_) stale_ = true;
  }
  // The program made a change itself, or the server's events may no longer report one.
  void Forget() { stale_ = true; }
  // A frame ended. `followed`: the events report every change of the piece, so that a read they
  // left alone still holds.
  void EndFrame(bool followed) {
    ++frame_;
    if (!followed) stale_ = true;
  }

 private:
  bool stale_ = true;
  unsigned long serial_ = 0;
  uint32_t reads_ = 0;  // reads so far; the empty mark names none
  uint32_t frame_ = 0;
};

}  // namespace platform
