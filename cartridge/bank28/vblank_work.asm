; The play screen's VBlank work: the handler copied to C800, and the work it
; runs in bank 28 each VBlank: the score digits when asked for, then one
; request, the priority queue's head before the request queue's. Both queues
; are eight one-byte codes packed at the front, 0 marking the free slots; the
; main loop's steps add to them, only the VBlank work takes from them.

QUEUE_LENGTH equ 8

; HL = the first free slot of the priority queue (A = 0, Z set); the caller
; stores its code there.
  org $5009
find_priority_slot:
  ld hl, w_s16_priority_queue
.scan:
  ld a, (hl)
  and a
  ret z
  inc hl
  jr .scan

; The same for the request queue.
find_request_slot:
  ld hl, w_s16_request_queue
.scan:
  ld a, (hl)
  and a
  ret z
  inc hl
  jr .scan

; Template, never run here: runs from C800 with bank 28 mapped around the
; work, then the OAM DMA and the frame's flag.
  org $51DD
play_vblank_handler:
  push af
  push bc
  push de
  push hl
  ldh a, (h_scroll_y)
  ldh (rSCY), a
  ldh a, (h_scroll_x)
  ldh (rSCX), a
  ldh a, (h_rom_bank)
  push af
  ld a, $28
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call play_vblank_work
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ld a, high(w_shadow_oam)
  call h_oam_dma_routine
  ld a, 1
  ld (w_vblank_done), a
  pop hl
  pop de
  pop bc
  pop af
  reti
PLAY_VBLANK_HANDLER_SIZE equ @ - play_vblank_handler

play_vblank_work:
  call write_score_block
  ld a, (w_s16_priority_queue)
  and a
  jr z, .request_queue
  call serve_priority_request
  ld hl, w_s16_priority_queue + 1
  ld de, w_s16_priority_queue
  jr .shift
.request_queue:
  call serve_request
  ld hl, w_s16_request_queue + 1
  ld de, w_s16_request_queue
.shift:
  ld b, QUEUE_LENGTH - 1
  call copy_short
  xor a
  ld (de), a                  ; the last slot, past the copied ones
  ld (w_s16_score_redraw), a
  ret

; The request queue's head, unless it is 0, through the table of its codes
; 1-13; the routine returns to the VBlank work.
  org $523C
serve_request:
  ld a, (w_s16_request_queue)
  and a
  ret z
  dec a
  rst $28
request_routines:
  dw show_gauge_5
  dw show_gauge_4
  dw show_gauge_3
  dw show_gauge_2
  dw show_gauge_1
  dw show_gauge_0
  dw show_first_d1
  dw show_first_d2
  dw show_second_d1
  dw show_second_d2
  dw show_one_miss
  dw show_two_misses
  dw show_three_misses
