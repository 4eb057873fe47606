# Vorbix: `make run` builds the program alone and starts it, `make test` builds
# everything and runs every test headless, `make bench` builds and runs the
# benchmarks. All three first install the Debian packages that are missing.
# `make test` runs the tests under de_DE.UTF-8, as a German office PC runs the
# program, and generates that locale first where it is missing.
# `make test JOBS=4` sets the number of parallel jobs (default: every core).

PAKETE := cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev libsqlite3-dev \
          libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 qt6-translations-l10n \
          qt6-svg-dev locales fonts-comic-neue
BUILD  := build
JOBS   := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all run test bench pakete gebietsschema konfiguriert build clean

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

# The tests run under the German locale; generate it where it is missing.
gebietsschema: pakete
	@if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen; \
	    locale-gen; \
	  else \
	    echo "Es fehlt das Gebietsschema de_DE.UTF-8. Erzeugen Sie es mit:"; \
	    echo "  echo 'de_DE.UTF-8 UTF-8' | sudo tee -a /etc/locale.gen && sudo locale-gen"; \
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

test: build gebietsschema
	cd $(BUILD) && LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen \
	  ctest --output-on-failure -j $(JOBS)

bench: konfiguriert
	cmake --build $(BUILD) -j $(JOBS) --target vorbix vorbix_benchmarks
	@verfehlt=""; \
	for b in $(BUILD)/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b" || verfehlt="$$verfehlt $$(basename $$b)"; \
	done; \
	start="$(BUILD)/bench-daten/firma-start"; \
	if [ -f "$$start/Daten.mdb" ]; then \
	  start="$$(cd "$$start" && pwd)"; echo; \
	  echo "Firmendatenbank zum Ausprobieren: $$start/Daten.mdb"; \
	  echo "Vorbix darauf starten: XDG_CONFIG_HOME=$$start/einstellungen $$(cd "$(BUILD)" && pwd)/app/vorbix"; \
	fi; \
	if [ -n "$$verfehlt" ]; then echo; echo "Fehlgeschlagen oder Ziel verfehlt:$$verfehlt"; exit 1; fi

clean:
	rm -rf $(BUILD)
