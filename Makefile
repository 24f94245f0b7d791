# The two everyday commands: `make run` and `make test`. Both install what is
# missing, configure and build into build/ first.
BUILD := build
JOBS  := $(shell nproc)

PREFIX := /usr/local

.PHONY: all deps configure build run test bench install package clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/vesk

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	cd $(BUILD) && bench/vesk-bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
		--benchmark_report_aggregates_only=true

# Honours PREFIX, and DESTDIR for staged installs.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack

clean:
	rm -rf $(BUILD)
