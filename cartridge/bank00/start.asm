; Cold start, soft reset and restart: bring the console into a known state and
; fall into the main loop. The soft reset and the restart abandon the stack, so
; they are jumped to from anywhere.

; Cold start: A holds what the console's reset leaves there, 0x11 on the
; colour model.
  org $0150
cold_start:
  cp $11
  ld a, 0
  jr nz, .model
  inc a
.model:
  ld (h_kqv_flag), a

; Soft reset: also forgets the progress record (D000-D5FF) and the Super
; Quorvel.
soft_reset:
  ld a, (h_kqv_flag)
  and a
  jr z, .clear_progress
  xor a
  ldh (rSVBK), a              ; WRAM bank 1 at D000
.clear_progress:
  ld hl, $D500
  ld bc, $0100
  xor a
  call fill_bytes
  ld a, (h_kqv_flag)
  and a
  jr z, .clear_bank1
  xor a
  ldh (rSVBK), a
.clear_bank1:
  ld hl, $D000
  ld bc, $0500
  xor a
  call fill_bytes
  ld (h_xqv_flag), a
  jr restart

; Restart: keeps D000-D5FF, the models' flags and the CPU speed.
  org $0189
restart:
  ldh a, (h_kqv_flag)
  and a
  jr z, .enable_cartridge_ram
  xor a
  ldh (rVBK), a
  ldh (rSVBK), a
  ldh (rRP), a
; The only write to the RAM enable register in the cartridge (0195).
.enable_cartridge_ram:
  ld a, RAM_ENABLE_VALUE
  ld (RAM_ENABLE), a
  di
  ld sp, $CFFF
  ld hl, $CFFF
  ld b, 0
  xor a
.clear_stack:
  ld (hl-), a
  dec b
  jr nz, .clear_stack
  ldh (rIF), a
  ldh (rIE), a
  ldh (rSCY), a
  ldh (rSCX), a
  ldh (rSTAT), a
; The LCD goes off in VBlank.
  ld a, $80
  ldh (rLCDC), a
.wait_vblank:
  ldh a, (rLY)
  cp $94
  jr nz, .wait_vblank
  ld a, $03
  ldh (rLCDC), a
  ldh a, (h_kqv_flag)
  and a
  jr z, .clear_memory
  call clear_vram_banks       ; 01C5
  call switch_to_double_speed ; 01C8
; A stays 0 through the fills.
.clear_memory:
  xor a
  ld hl, $8000
  ld bc, $1800
  call fill_bytes
  ld hl, $9800
  ld bc, $0800
  call fill_bytes
  ld hl, $D600
  ld bc, $0A00
  call fill_bytes
  ld hl, $C000
  ld bc, $0F00
  call fill_bytes
  ld hl, $FE00
  ld bc, $0100
  call fill_bytes
  ld hl, $FF80
  ld b, $7D
  call fill_short
  ld a, 0                     ; cartridge-RAM bank 0
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
; The sound driver starts with interrupts disabled (0208-020C), while bank 0 is
; mapped at 4000.
  di
  call sound_init
  ei
; The OAM-DMA routine goes to HRAM, where it runs while the DMA owns the bus.
  ld c, low(h_oam_dma_routine)
  ld b, OAM_DMA_TEMPLATE_SIZE
  ld hl, oam_dma_template
.copy_oam_dma:
  ld a, (hl+)
  ldh (c), a
  inc c
  dec b
  jr nz, .copy_oam_dma
  call fill_bg_map_9800
  call fill_bg_map_9c00
  ld a, 1
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  xor a
  ld (ROM_BANK_HIGH), a
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  call install_minimal_vblank_handler
  xor a
  ldh (rIF), a
  ld a, 1
  ldh (rIE), a                ; VBlank only
  ld a, $80
  ldh (rLCDC), a
  xor a
  ld (w_game_state), a
  ld (w_game_substate), a
  ld (w_joy_pressed), a
  ld a, 1
  ld (w_soft_reset_lock), a
  call disable_stat_handler
  call validate_save_data     ; 0250
  ei
; Only the monochrome model looks for a Super Quorvel, once.
.super_quorvel:
  ldh a, (h_xqv_flag)
  and a
  jp nz, main_loop
  ldh a, (h_kqv_flag)
  and a
  jp nz, main_loop
  call xqv_detect
  jp nc, main_loop
  ld a, 1
  ldh (h_xqv_flag), a
  ld bc, 10
  call xqv_delay_frames
  ld hl, $3263
  call xqv_send_packet
  ld bc, 4
  call xqv_delay_frames
  ld hl, $3293
  call xqv_send_packet
  ld bc, 4
  call xqv_delay_frames
  ld hl, $32A3
  call xqv_send_packet
  ld bc, 4
  call xqv_delay_frames
  ld hl, $32B3
  call xqv_send_packet
  ld bc, 4
  call xqv_delay_frames
  ld hl, $32C3
  call xqv_send_packet
  ld bc, 4
  call xqv_delay_frames
  ld hl, $32D3
  call xqv_send_packet
  ld bc, 4
  call xqv_delay_frames
  ld hl, $32E3
  call xqv_send_packet
  ld bc, 4
  call xqv_delay_frames
  ld hl, $32F3
  call xqv_send_packet
  ld bc, 4
  call xqv_delay_frames
  ld hl, $3303
  call xqv_send_packet
  ld bc, 4
  call xqv_delay_frames
  map_rom_bank $09
  call xqv_upload_border
  restore_rom_bank
  ld bc, 4
  call xqv_delay_frames
  map_rom_bank $17
  ld hl, $402E
  ld de, $3313
  call xqv_transfer
  xor a
  ldh (rBGP), a
  ld bc, 4
  call xqv_delay_frames
  ld hl, $443E
  ld de, $3333
  call xqv_transfer
  restore_rom_bank
  xor a
  ldh (rBGP), a
  ld bc, 4
  call xqv_delay_frames
  ld hl, $3323
  call xqv_send_packet
  ld bc, 4
  call xqv_delay_frames
  ld hl, $310A
  call xqv_send_packet
  ld bc, 4
  call xqv_delay_frames
  ld hl, $311A
  call xqv_send_packet
  ld bc, 4
  call xqv_delay_frames
  ld a, 0
  call xqv_command            ; 034F
  call xqv_delay
