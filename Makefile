# Thin convenience layer over the CMake presets.
.PHONY: all deps build run test deb bench fuzz fuzz-smoke sanitize tsan translations clean

all: build

deps:
	bash scripts/setup-deps.sh

build/build.ninja:
	cmake --preset default

build: build/build.ninja
	cmake --build --preset default

run: build
	./build/lumenpad

test: build
	ctest --preset default -j2

# Refreshes translations/*.ts from the sources: new texts arrive unfinished,
# for translators to fill in (see README, "Translations").
translations: build/build.ninja
	cmake --build --preset default --target update_translations

# A Debian package of the default build, written into build/.
deb: build
	cd build && cpack -G DEB

bench:
	cmake --preset bench
	cmake --build --preset bench --target lumenpad_bench lumenpad_bench_pdf
	./build-bench/bench/lumenpad_bench
	./build-bench/bench/lumenpad_bench_pdf

fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz --target lumen_fuzz

# Every fuzz target for a minute from its seed corpus (FUZZ_SECONDS to change).
fuzz-smoke: fuzz
	bash scripts/fuzz-smoke.sh

# The whole test suite under AddressSanitizer + UBSan, in build-asan/.
sanitize:
	bash scripts/sanitize.sh

# ThreadSanitizer on the tests whose threads it can follow (see scripts/tsan.sh).
tsan:
	bash scripts/tsan.sh

clean:
	rm -rf build build-bench build-fuzz build-asan build-tsan
