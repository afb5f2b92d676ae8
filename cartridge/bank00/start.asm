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
  ld a, (h_kqv_flag)
  and a
  jr z, .enable_cartridge_ram
  xor a
  ldh (rVBK), a
  ldh (rSVBK), a
  ldh (rRP), a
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
  call clear_vram_banks
  ldh a, (h_kqv_flag)
  and a
  call nz, switch_to_double_speed
; A stays 0 through the fills.
  xor a
  ld hl, $8000
  ld bc, $1800
  call fill_bytes
  ld bc, $0800                ; 9800-9FFF
  call fill_bytes
  ld hl, $D600
  ld bc, $0A00
  call fill_bytes
  ld hl, $C000
  ld bc, $0F00
  call fill_bytes
  ld hl, $FE00                ; B = 0: 256 bytes
  call fill_short
  ld hl, $FF80
  ld b, $7D
  call fill_short
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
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
  inc a
  ldh (rIE), a                ; VBlank only
  ld a, $80
  ldh (rLCDC), a
  xor a
  ld (w_game_state), a
  ld (w_game_substate), a
  ld (w_joy_pressed), a
  inc a
  ld (w_soft_reset_lock), a
  call disable_stat_handler
  call validate_save_data
  ei
  jr .super_quorvel

; Only the monochrome model looks for a Super Quorvel, once.
  org $0254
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
  ldh a, (h_rom_bank)
  push af
  ld a, $09
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call xqv_upload_border
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld bc, 4
  call xqv_delay_frames
  ldh a, (h_rom_bank)
  push af
  ld a, $17
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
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
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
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
  xor a
  call xqv_command
  call xqv_delay
  nop
