# make run : install what is missing, build optimised in build/, start marvesh in build/data/marvesh
# make test: the same set-up, a sanitizer build in build/test/, then the whole suite headless
JOBS ?= $(shell nproc)

.PHONY: run test deps build-release build-test bench clean

deps:
	@bash scripts/install-deps

build-release: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS)

build-test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DENGINE_SANITIZE=ON
	cmake --build build/test -j $(JOBS)

run: build-release
	cd build/data/marvesh && ../../apps/marvesh

test: build-test
	cd build/test && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	  ctest --output-on-failure -j $(JOBS)

bench: build-release
	@for b in build/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
