# The two commands of the README, and the checks beside them.
#   make run     build, then open the window
#   make test    check the layout, build with warnings as errors, run every test (the fuzz
#                targets' replays among them), then the WebAssembly builds' tests under Node and
#                in headless Chromium, then the Windows build's under Wine, then the native tests
#                again under ASan and UBSan
#   make bench   throughput of every transform, of the whole report and of the window
#   make bench-peers   our transforms beside the libraries and tools for the same jobs, on the same bytes
#   make bench-lines   quillet-report --lines on many short texts, on one thread and on two
#   make bench-web     the page's figures: what it downloads, how soon it is ready, a report in
#                      it and quillet-report.js beside the native program
#   make fuzz    each fuzz target for FUZZ_SECONDS seconds (clang)
#   make guess-corpus   how the guess does on its whole corpus, family by family
#   make package        the Debian packages build/quillet-report_VERSION_ARCH.deb,
#                       build/quillet_VERSION_ARCH.deb and build/quillet-web_VERSION_all.deb
#   make web     the page (build-web/site/ and the single file build-web/quillet.html) and
#                quillet-report for Node (build-web/quillet-report.js), in WebAssembly
#   make windows quillet.exe and quillet-report.exe for Windows (build-windows/), cross-built with
#                mingw-w64, and their zip and installer (quillet-VERSION-win64.zip and .exe)
#   make format-check   whether every source file is as clang-format lays it out
#   make tables         writes the generated tables again from ICU and libxml2

BUILD       := build
WEB_BUILD   := build-web
WINDOWS_BUILD := build-windows
ASAN_BUILD  := build-asan
FUZZ_BUILD  := build-fuzz
PACKAGE_BUILD := build-package
FUZZ_SECONDS ?= 60
SAMPLE_TEXT ?= 中文 ab,c

CMAKE_GENERATE = cmake -S . -G Ninja -Wno-dev --log-level=WARNING

.PHONY: run test bench bench-peers bench-lines fuzz guess-corpus package format-check tables deps \
  fuzz-deps bench-deps package-deps build web web-test bench-web windows windows-test clean

deps:
	@scripts/install-deps

fuzz-deps:
	@scripts/install-deps --fuzz

bench-deps:
	@scripts/install-deps --bench

package-deps:
	@scripts/install-deps --package

# Configured once; after that the build itself reruns CMake when a CMakeLists.txt changes.
CONFIGURE_BUILD = test -f $(BUILD)/build.ninja || \
  $(CMAKE_GENERATE) -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DQUILLET_BENCH=ON -DQUILLET_WERROR=ON

build: deps
	@$(CONFIGURE_BUILD)
	@cmake --build $(BUILD)

# The WebAssembly builds take the language data the native build writes, and their tests hold
# them to the native quillet-report. ctest runs the test programs with Node, whose fetch (Node
# 18 and later) cannot read the .wasm beside them from a path: without it they read the file.
CONFIGURE_WEB = test -f $(WEB_BUILD)/build.ninja || emcmake $(CMAKE_GENERATE) -B $(WEB_BUILD) \
  -DCMAKE_BUILD_TYPE=Release -DQUILLET_WERROR=ON \
  -DQUILLET_LANGUAGE_DATA_FILE=$(CURDIR)/$(BUILD)/language.dat \
  -DQUILLET_NATIVE_REPORT=$(CURDIR)/$(BUILD)/quillet-report \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" > /dev/null

web: deps
	@$(CONFIGURE_BUILD)
	@cmake --build $(BUILD) --target quillet_language_data quillet-report
	@$(CONFIGURE_WEB)
	@cmake --build $(WEB_BUILD) --target quillet_web_outputs

# The tests of the WebAssembly builds: the core's tests under Node, quillet-report.js beside the
# native program, and the page in headless Chromium.
web-test: web
	@cmake --build $(WEB_BUILD)
	@ctest --test-dir $(WEB_BUILD) --output-on-failure -j2 --timeout 900

# The Windows build takes the language data the native build writes, and its tests hold
# quillet-report.exe to the native quillet-report.
CONFIGURE_WINDOWS = test -f $(WINDOWS_BUILD)/build.ninja || $(CMAKE_GENERATE) -B $(WINDOWS_BUILD) \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DQUILLET_WERROR=ON -DQUILLET_LANGUAGE_DATA_FILE=$(CURDIR)/$(BUILD)/language.dat \
  -DQUILLET_NATIVE_REPORT=$(CURDIR)/$(BUILD)/quillet-report > /dev/null

windows: deps
	@$(CONFIGURE_BUILD)
	@cmake --build $(BUILD) --target quillet_language_data quillet-report
	@$(CONFIGURE_WINDOWS)
	@cmake --build $(WINDOWS_BUILD) --target quillet quillet-report quillet_language_data \
	  translations
	@cd $(WINDOWS_BUILD) && cpack > cpack.log || { cat cpack.log; exit 1; }
	@rm -rf $(WINDOWS_BUILD)/_CPack_Packages
	@ls $(WINDOWS_BUILD)/quillet-*-win64.zip $(WINDOWS_BUILD)/quillet-*-win64.exe

# The Windows build's tests under Wine, in a fresh Wine prefix, on a virtual display for the
# window: the core's tests, quillet-report.exe beside the native program, the window's tests and
# the window driven by keys (its screenshot in build-windows/screenshots/), the installer.
windows-test: windows
	@cmake --build $(WINDOWS_BUILD)
	@xvfb-run -a -s "-screen 0 1280x1024x24" tests/windows/with_fresh_wine.sh \
	  ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j2 --timeout 300

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: there is no display to open the window on. Run it on a virtual one with"; \
	  echo "  xvfb-run -a make run"; \
	  echo "or print the report in this terminal with"; \
	  echo "  $(BUILD)/quillet-report '$(SAMPLE_TEXT)'"; \
	  exit 1; \
	fi
	@$(BUILD)/quillet

test: format-check build
	@ctest --test-dir $(BUILD) --output-on-failure -j2 --timeout 300
	@echo "== the WebAssembly builds: under Node and in headless Chromium =="
	@$(MAKE) --no-print-directory web-test
	@echo "== the Windows build: cross-built with mingw-w64, under Wine =="
	@$(MAKE) --no-print-directory windows-test
	@echo "== the same tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
	@test -f $(ASAN_BUILD)/build.ninja || $(CMAKE_GENERATE) -B $(ASAN_BUILD) \
	  -DCMAKE_BUILD_TYPE=Debug -DQUILLET_SANITIZE=ON -DQUILLET_BENCH=OFF -DQUILLET_WERROR=ON
	@cmake --build $(ASAN_BUILD)
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j2 --timeout 600

bench: build
	@$(BUILD)/bench/quillet_bench --benchmark_counters_tabular=true $(BENCH_ARGS)
	@$(BUILD)/bench/quillet_window_bench $(BENCH_ARGS)

bench-peers: bench-deps build
	@$(BUILD)/bench/quillet_peers $(PEERS_MEBIBYTES)

bench-lines: bench-deps build
	@bench/lines_bench.sh $(BUILD)/quillet-report $(LINES)

bench-web: web
	@QUILLET_SITE=$(CURDIR)/$(WEB_BUILD)/site QUILLET_NATIVE_REPORT=$(CURDIR)/$(BUILD)/quillet-report \
	  QUILLET_NODE_REPORT=$(CURDIR)/$(WEB_BUILD)/quillet-report.js node web/bench/figures.mjs

guess-corpus: build
	@$(BUILD)/tests/quillet_guess_corpus_report $(CORPUS_ARGS)

fuzz: fuzz-deps
	@test -f $(FUZZ_BUILD)/build.ninja || CXX=clang++ $(CMAKE_GENERATE) -B $(FUZZ_BUILD) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_FUZZ=ON -DQUILLET_TESTS=OFF \
	  -DQUILLET_BENCH=OFF -DQUILLET_WINDOW=OFF
	@cmake --build $(FUZZ_BUILD)
	@for target in $(FUZZ_BUILD)/fuzz/fuzz_*; do \
	  name=$$(basename $$target); log=$(FUZZ_BUILD)/$$name.log; \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  echo "== $$name for $(FUZZ_SECONDS) s =="; \
	  if ! $$target -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=10 \
	      -rss_limit_mb=4096 -print_final_stats=1 $(FUZZ_BUILD)/corpus/$$name fuzz/seeds \
	      > $$log 2>&1; then \
	    tail -40 $$log; echo "$$name found a problem: see $$log"; exit 1; \
	  fi; \
	  grep -E '^#[0-9]+.*cov:' $$log | tail -n 1; \
	  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' $$log; \
	done

# Without tests and benchmarks; the packages land in build/. The page is the one make web lays
# out.
package: package-deps web
	@test -f $(PACKAGE_BUILD)/build.ninja || $(CMAKE_GENERATE) -B $(PACKAGE_BUILD) \
	  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DQUILLET_TESTS=OFF -DQUILLET_BENCH=OFF \
	  -DQUILLET_WEB_SITE=$(CURDIR)/$(WEB_BUILD)/site
	@cmake --build $(PACKAGE_BUILD)
	@mkdir -p $(BUILD)
	@cd $(PACKAGE_BUILD) && cpack -G DEB -B $(CURDIR)/$(BUILD) > cpack.log || { cat cpack.log; exit 1; }
	@rm -rf $(BUILD)/_CPack_Packages
	@ls $(BUILD)/quillet-report_*.deb $(BUILD)/quillet_*.deb $(BUILD)/quillet-web_*.deb

# The code-page tables, the Chinese script rules, the composition pairs and the HTML entities are
# committed; this writes them again from today's ICU and libxml2 (make test checks they agree).
tables: build
	@$(BUILD)/generate_codec_tables src/codec/generated
	@$(BUILD)/generate_html_entities src/guess/forms/generated/html_entities.cc
	@git status --short src/codec/generated src/guess/forms/generated

format-check: deps
	@git ls-files '*.cc' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD) $(WEB_BUILD) $(WINDOWS_BUILD)
