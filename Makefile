# Vorbix: `make run` builds the program alone and starts it, `make test` builds
# everything and runs every test headless, `make bench` builds and runs the
# benchmarks. All three first install the Debian packages that are missing.
# `make test JOBS=4` sets the number of parallel jobs (default: every core).

PAKETE := cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev libsqlite3-dev \
          libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 qt6-translations-l10n \
          qt6-svg-dev
BUILD  := build
JOBS   := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all run test bench pakete konfiguriert build clean

all: build

pakete:
	@fehlt=""; \
	for p in $(PAKETE); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || fehlt="$$fehlt $$p"; \
	done; \
	if [ -n "$$fehlt" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$fehlt; \
	  else \
	    echo "Es fehlen Debian-Pakete. Installieren Sie sie mit:"; \
	    echo "  sudo apt-get install -y$$fehlt"; \
	    exit 1; \
	  fi; \
	fi

konfiguriert: pakete
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: konfiguriert
	cmake --build $(BUILD) -j $(JOBS)

run: konfiguriert
	cmake --build $(BUILD) -j $(JOBS) --target vorbix
	./$(BUILD)/app/vorbix

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: konfiguriert
	cmake --build $(BUILD) -j $(JOBS) --target vorbix_benchmarks
	@for b in $(BUILD)/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b" || exit 1; \
	done

clean:
	rm -rf $(BUILD)
