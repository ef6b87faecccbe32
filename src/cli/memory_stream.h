#pragma once

// A stream that writes into memory: a text worked on apart from the others writes its report
// there, and the run sends it on in the texts' order.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>

namespace quillet {

class MemoryStream {
 public:
  MemoryStream() : state_(std::make_unique<State>()) {
    state_->file = open_memstream(&state_->data, &state_->size);
    if (state_->file == nullptr) throw std::bad_alloc();
  }

  std::FILE* File() const { return state_->file; }
  // What was written; the stream takes no more after it.
  std::string_view Contents() {
    state_->Close();
    return {state_->data, state_->size};
  }

 private:
  // The stream writes where open_memstream was told to, so that place stays put while the
  // stream moves.
  struct State {
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* file = nullptr;

    void Close() {
      if (file != nullptr) std::fclose(file);
      file = nullptr;
    }
    ~State() {
      Close();
      std::free(data);
    }
  };

  std::unique_ptr<State> state_;
};

}  // namespace quillet
