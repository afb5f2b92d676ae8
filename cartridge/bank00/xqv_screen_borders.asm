; The Super Quorvel borders of game state 16's screens, with the picture held
; by the hold packet around the transfers: 3343 shows the border kept in bank
; 25 (its own lower tiles and its map), 339A puts the start-up border back and
; notes border 0. Both return at once without an adapter.
XQV_BORDER_25_BANK equ $25

; Without an adapter, returns at once; else holds the picture on the screen
; before the transfers show their data.
xqv_hold_picture_for_transfers macro
  ldh a, (h_xqv_flag)
  and a
  ret z
  ld bc, 10
  call xqv_delay_frames
  ld hl, xqv_hold_packet_3
  call xqv_send_packet
  ld bc, 1
  call xqv_delay_frames
  endm

; Lets the adapter show the picture again once the transfers are done, and
; waits for it.
xqv_release_picture macro
  ld bc, 1
  call xqv_delay_frames
  ld hl, xqv_hold_packet_0
  call xqv_send_packet
  ld bc, 60
  call xqv_delay_frames
  endm

  org $3343
send_xqv_border_25:
  xqv_hold_picture_for_transfers
.transfers:
  map_rom_bank XQV_BORDER_25_BANK
  ld hl, xqv_border_25_tiles
  ld de, xqv_border_25_tiles_packet
  call xqv_transfer
  xor a
  ldh (rBGP), a
  ld bc, 1
  call xqv_delay_frames
  ld hl, xqv_border_25_map    ; its 0x1000 bytes run on into 8000-877F
  ld de, xqv_border_25_map_packet
  call xqv_transfer
  xor a
  ldh (rBGP), a
  restore_rom_bank
  xqv_release_picture
  ret

  org $339A
send_xqv_border_35:
  xqv_hold_picture_for_transfers
  map_rom_bank $09
  call xqv_upload_border      ; 33BA
  restore_rom_bank
  xor a
  ldh (rBGP), a
  xqv_release_picture
  xor a
  ld (w_xqv_border), a
  ret
