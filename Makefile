# The two everyday commands: `make run` and `make test`. Both install what is
# missing of what they need, configure and build first: `make run` the
# program alone into build-run/, `make test` it and its tests into build/,
# so that neither turns the other's tests on or off.
RUN     := build-run
BUILD   := build
WINDOWS := build-windows
WEB     := build-web
JOBS    ?= $(shell nproc)

PREFIX := /usr/local

.PHONY: all deps build build-tests run test test-linux test-fresh bench install package windows web web-driver test-web \
	docs clean

all: build

# Every package any target here needs.
deps:
	scripts/install-deps

# The program alone: only the build's and the program's packages, no tests.
build:
	scripts/install-deps build
	cmake -S . -B $(RUN) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(RUN) -j $(JOBS)

# The program with its tests, and what the tests and the packages use.
build-tests:
	scripts/install-deps build test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(RUN)/vesk

# Every build: the Linux suites, the Windows ones under Wine, the page in a
# browser.
test: test-linux windows web
	cd $(WINDOWS) && ctest --output-on-failure
	$(MAKE) test-web

# The Linux suites alone, for quick work.
test-linux: build-tests
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The README's set-up and `make test`, three times in a row, in a fresh
# minimal Debian 12 made with debootstrap (as root; takes long, so it is no
# part of `make test`).
test-fresh:
	scripts/test-fresh

# The Windows build, cross-compiled with mingw-w64 into build-windows/, with
# its installer and zip; its tests compare vesk-export.exe with the Linux
# build's vesk-export.
windows: build-tests
	scripts/install-deps windows
	cmake -S . -B $(WINDOWS) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
		-DVESK_LINUX_EXPORT=$(CURDIR)/$(BUILD)/vesk-export
	cmake --build $(WINDOWS) -j $(JOBS)
	cd $(WINDOWS) && cpack

# The page for the browser, one file: build-web/vesk.html. Emscripten's
# tools find Debian's acorn through NODE_PATH.
WEB_ENV := NODE_PATH=/usr/share/nodejs
web:
	scripts/install-deps web
	scripts/zlib-source $(WEB)/zlib
	$(WEB_ENV) emcmake cmake -S . -B $(WEB) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
		-DVESK_ZLIB_SOURCE=$(CURDIR)/$(WEB)/zlib -DFAST_FLOAT_INCLUDE_DIR=/usr/include
	$(WEB_ENV) cmake --build $(WEB) -j $(JOBS)

# What drives Chromium for the page's tests, speed and picture:
# playwright-core, from the npm registry; installed again only when the
# lock file changes, with npm's own words when it fails.
web-driver: tests/web/node_modules/.installed

tests/web/node_modules/.installed: tests/web/package-lock.json
	cd tests/web && npm ci --no-audit --no-fund
	touch $@

# The page's tests in headless Chromium, against vesk-export's own files.
test-web: web build-tests web-driver
	node --test tests/web/

# Speed and memory against baselines of the same run; vesk.exe's memory
# under Wine against a bare Win32 window; the page's opening and redrawing
# in Chromium.
bench: build-tests windows web web-driver
	cmake -S . -B $(BUILD) -DVESK_BENCHMARKS=ON
	cmake --build $(BUILD) --target vesk-bench -j $(JOBS)
	cmake --build $(WINDOWS) --target plain-dialog -j $(JOBS)
	cd $(BUILD) && VESK_WINDOWS_BUILD=$(CURDIR)/$(WINDOWS) bench/vesk-bench --benchmark_repetitions=9 \
		--benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
	node bench/web-page.mjs

# Honours PREFIX, and DESTDIR for staged installs.
install: build
	cmake --install $(RUN) --prefix $(PREFIX)

package: build-tests
	cd $(BUILD) && cpack

# The README's pictures of the Michel-Levy chart, rendered from vesk-export's PDFs.
docs: build-tests web web-driver
	$(BUILD)/vesk-export --michel-levy --illuminant "CIE A" --compensator red -o $(BUILD)/michel-levy-lab.pdf
	pdftoppm -jpeg -jpegopt quality=80 -scale-to 900 -singlefile $(BUILD)/michel-levy-lab.pdf docs/michel-levy-lab
	$(BUILD)/vesk-export --michel-levy --minerals none --illuminant "CIE A" -o $(BUILD)/michel-levy-cie-a.pdf
	pdftoppm -jpeg -jpegopt quality=80 -scale-to 720 -singlefile $(BUILD)/michel-levy-cie-a.pdf docs/michel-levy-cie-a
	$(BUILD)/vesk-export --michel-levy --minerals none --as-seen --illuminant "CIE A" \
		-o $(BUILD)/michel-levy-cie-a-as-seen.pdf
	pdftoppm -jpeg -jpegopt quality=80 -scale-to 720 -singlefile $(BUILD)/michel-levy-cie-a-as-seen.pdf \
		docs/michel-levy-cie-a-as-seen
	scripts/window-picture $(BUILD)/vesk $(BUILD)/tests/grab-screen docs/michel-levy-window.jpg
	node scripts/page-picture.mjs docs/web-page.jpg

clean:
	rm -rf $(RUN) $(BUILD) $(WINDOWS) $(WEB)
