; Small routines that run only from RAM: the colour model's copy of palette
; data from ROM bank 12 into the palette queue (D340), the minimal VBlank
; handler of the border change's blank screen (C800), and the far-call
; snippets to the border uploads of banks 35-37 (D300).

  org $4FF5
install_bank12_copy_routine:
  ldh a, (h_kqv_flag)
  cp 1
  ret nz
  ld hl, bank12_copy_routine
  ld de, w_bank12_copy_routine
  ld b, BANK12_COPY_ROUTINE_SIZE
  jp copy_short

; B bytes from HL in bank 12 to the palette queue's data, D0A3 on.
  org $5005
bank12_copy_routine:
  map_rom_bank $12
  ld de, w_palette_queue + 3
  call copy_short
  restore_rom_bank
  ret
BANK12_COPY_ROUTINE_SIZE equ @ - bank12_copy_routine

  org $5446
install_blank_screen_vblank_handler:
  ld hl, blank_screen_vblank_handler
  ld de, w_vblank_handler
  ld b, BLANK_SCREEN_VBLANK_HANDLER_SIZE
  call copy_short
  ret

; Only flags the frame.
  org $5452
blank_screen_vblank_handler:
  push af
  ld a, 1
  ld (w_vblank_done), a
  pop af
  reti
BLANK_SCREEN_VBLANK_HANDLER_SIZE equ @ - blank_screen_vblank_handler

; Border entry n (at 52DD + 0x22 n): its snippet, which maps BANK around the
; call of the upload ROUTINE, copied to D300; then the upload.
border_upload_entry macro bank, routine
  ld hl, .snippet
  ld de, w_farcall_snippets
  ld b, BORDER_SNIPPET_SIZE
  call copy_short
  jp upload_scene_border
.snippet:
  map_rom_bank bank
  call routine
  restore_rom_bank
  ret
  endm
BORDER_SNIPPET_SIZE equ $14

  org $52DD
border_0_entry:
  border_upload_entry $35, upload_scene_border_0
border_1_entry:
  border_upload_entry $37, upload_scene_border_1
border_2_entry:
  border_upload_entry $35, upload_scene_border_2
border_3_entry:
  border_upload_entry $37, upload_scene_border_3
border_4_entry:
  border_upload_entry $36, upload_scene_border_4
border_5_entry:
  border_upload_entry $37, upload_scene_border_5
border_6_entry:
  border_upload_entry $36, upload_scene_border_6
border_7_entry:
  border_upload_entry $36, upload_scene_border_7
