/* TK8P2731 (TK8 8-bit microcontroller, 4K words ROM, 256 bytes RAM, UART, comparators): its registers, each at its own address, and their bits. */
#ifndef TK8P2731_H
#define TK8P2731_H

#include "TK8Core.h"

/* System registers. INTRQ/INTEN: interrupt requests and enables of the
   timers and the ADC; STKP bit 7 is the global interrupt enable. */
#define INTRQ TK8_SFR(0xC8) /* interrupt request flags */
#define INTEN TK8_SFR(0xC9) /* interrupt enables */
#define OSCM  TK8_SFR(0xCA) /* oscillator mode: CPUM1..0 (4..3), CLKMD (2), STPHX (1) */
#define WDTR  TK8_SFR(0xCC) /* watchdog clear: write 0x5A */
#define STKP  TK8_SFR(0xDF) /* stack pointer; bit 7 is GIE */
#define FT0IRQ  TK8_BIT(0xC8, 4)
#define FT1IRQ  TK8_BIT(0xC8, 5)
#define FTC0IRQ TK8_BIT(0xC8, 6)
#define FTC1IRQ TK8_BIT(0xC8, 7)
#define FT0IEN  TK8_BIT(0xC9, 4)
#define FT1IEN  TK8_BIT(0xC9, 5)
#define FTC0IEN TK8_BIT(0xC9, 6)
#define FTC1IEN TK8_BIT(0xC9, 7)
#define FCPUM1  TK8_BIT(0xCA, 4)
#define FCPUM0  TK8_BIT(0xCA, 3)
#define FCLKMD  TK8_BIT(0xCA, 2) /* system clock: 0 fast, 1 slow */
#define FSTPHX  TK8_BIT(0xCA, 1) /* external high-speed oscillator stop */
#define FGIE    TK8_BIT(0xDF, 7) /* global interrupt enable */

/* Operation modes (CPUM1..0: 00 normal, 01 sleep, 10 green; CLKMD 1: slow) */
#define Slow2Normal (FCLKMD = 0)
#define SlowMode    (FCLKMD = 1)
#define SleepMode   (FCPUM0 = 1)
#define GreenMode   (FCPUM1 = 1)

/* Timers. The rate fields sit in bits 6..4 (divider 256 >> rate for T0 and
   the timer/counters, 128 >> rate for T1). Write T1CH before T1CL. */
#define T0M   TK8_SFR(0xD0) /* T0 mode: T0RATE2..0 (6..4, Fcpu/256 .. Fcpu/2), T0RTC (0) */
#define T0C   TK8_SFR(0xD1) /* T0 count, up to the overflow at 256 */
#define T1M   TK8_SFR(0xD2) /* T1 mode: T1CKS (7: 0 Fcpu, 1 Fhosc), T1RATE2..0 (6..4) */
#define T1CL  TK8_SFR(0xD3) /* T1 count, low byte (writing it loads both bytes) */
#define T1CH  TK8_SFR(0xD4) /* T1 count, high byte */
#define TC0M  TK8_SFR(0xD5) /* TC0 mode: RATE2..0 (6..4), Fhosc (3), ALOAD (2), OUT (1), PWM (0); the prescaler input is in TCCKS */
#define TC0C  TK8_SFR(0xD6) /* TC0 count */
#define TC0R  TK8_SFR(0xD7) /* TC0 reload */
#define TC0D  TK8_SFR(0xD8) /* TC0 PWM duty: the output goes low at this count */
#define TC1M  TK8_SFR(0xD9) /* TC1 mode: RATE2..0 (6..4), Fhosc (3), ALOAD (2), OUT (1), PWM (0); the prescaler input is in TCCKS */
#define TC1C  TK8_SFR(0xDA) /* TC1 count */
#define TC1R  TK8_SFR(0xDB) /* TC1 reload */
#define TC1D  TK8_SFR(0xDC) /* TC1 PWM duty: the output goes low at this count */
#define TMCTL TK8_SFR(0xDD) /* timer enables (3..0), green-mode run (5..4), PWM pin outputs (7..6) */
#define TCCKS TK8_SFR(0x80) /* timer/counter prescaler inputs */
#define FT0RTC   TK8_BIT(0xD0, 0) /* T0 counts the 32768 Hz crystal */
#define FT1CKS   TK8_BIT(0xD2, 7)
#define FALOAD0  TK8_BIT(0xD5, 2) /* auto-reload; PWM period bit 1 in PWM mode */
#define FTC0OUT  TK8_BIT(0xD5, 1) /* buzzer output; PWM period bit 0 in PWM mode */
#define FPWM0    TK8_BIT(0xD5, 0) /* PWM mode */
#define FTC0CKS  TK8_BIT(0xD5, 3) /* count the TC0 pin */
#define FALOAD1  TK8_BIT(0xD9, 2) /* auto-reload; PWM period bit 1 in PWM mode */
#define FTC1OUT  TK8_BIT(0xD9, 1) /* buzzer output; PWM period bit 0 in PWM mode */
#define FPWM1    TK8_BIT(0xD9, 0) /* PWM mode */
#define FTC1CKS  TK8_BIT(0xD9, 3) /* count the TC1 pin */
#define FT0ENB   TK8_BIT(0xDD, 0)
#define FT1ENB   TK8_BIT(0xDD, 1)
#define FTC0ENB  TK8_BIT(0xDD, 2)
#define FTC1ENB  TK8_BIT(0xDD, 3)
#define FTC0GN   TK8_BIT(0xDD, 4) /* TC0 keeps counting in green mode */
#define FTC1GN   TK8_BIT(0xDD, 5)
#define FPWM0OE  TK8_BIT(0xDD, 6) /* PWM0 drives its pin */
#define FPWM1OE  TK8_BIT(0xDD, 7)
#define FTC0CKS1 TK8_BIT(0x80, 0) /* TC0 prescaler input: 0 Fcpu, 1 Fhosc */
#define FTC0CKS2 TK8_BIT(0x80, 1) /* TC0 on Fhosc undivided */
#define FTC1CKS1 TK8_BIT(0x80, 2) /* TC1 prescaler input: 0 Fcpu, 1 Fhosc */

/* UART. Baud rate = Fuart / (16 x (D + 1) x 2^P); Fuart is the system clock,
   or Fhosc / 3 when FUCKS is set. */
#define URBRC TK8_SFR(0x81) /* baud rate: D (7..3), P (2..0); Fuart / (16 x (D + 1) x 2^P) */
#define URM   TK8_SFR(0x82) /* UART mode: UCKS (7), UTXIEN (3), URXIEN (2), UTXM (1), URXM (0) */
#define URST  TK8_SFR(0x83) /* UART requests */
#define URTX  TK8_SFR(0x84) /* transmit control: UTXEN (7), UTXPEN (6), UTXPS (5), UTXSTP (4) */
#define URRX  TK8_SFR(0x85) /* receive control: URXEN (7), URXPEN (6), URXPS (5) */
#define URTXB TK8_SFR(0x86) /* byte to send */
#define URRXB TK8_SFR(0x87) /* byte received */
#define FUCKS   TK8_BIT(0x82, 7) /* UART clock: 0 system clock, 1 Fhosc / 3 */
#define FUTXIEN TK8_BIT(0x82, 3) /* transmit interrupt enable */
#define FURXIEN TK8_BIT(0x82, 2) /* receive interrupt enable */
#define FUTXM   TK8_BIT(0x82, 1) /* transmit buffer: 0 one byte, 1 two bytes */
#define FURXM   TK8_BIT(0x82, 0) /* receive buffer: 0 one byte, 1 two bytes */
#define FUTXIRQ TK8_BIT(0x83, 1) /* byte sent */
#define FURXIRQ TK8_BIT(0x83, 0) /* byte received */
#define FUTXEN  TK8_BIT(0x84, 7) /* transmitter on */
#define FUTXPEN TK8_BIT(0x84, 6) /* send a parity bit */
#define FUTXPS  TK8_BIT(0x84, 5) /* parity: 0 even, 1 odd */
#define FUTXSTP TK8_BIT(0x84, 4) /* stop bits: 0 one, 1 two */
#define FURXEN  TK8_BIT(0x85, 7) /* receiver on */
#define FURXPEN TK8_BIT(0x85, 6) /* check the parity bit */
#define FURXPS  TK8_BIT(0x85, 5) /* parity: 0 even, 1 odd */

/* Flash self-programming: write the address (FLADRH first), for
   programming also the RAM address and the word count, then the command. */
#define FLCMD  TK8_SFR(0x88) /* flash command: 0xC3 erases the 32-word page at FLADR, 0x5A programs FLCNT words */
#define FLADRH TK8_SFR(0x89) /* flash address, high byte */
#define FLADRL TK8_SFR(0x8A) /* flash address, low byte */
#define FLRAML TK8_SFR(0x8B) /* RAM address of the words to program, low byte */
#define FLCNT  TK8_SFR(0x8C) /* word count (7..3, 0 means 32), RAM address bits 9..8 (1..0) */

/* Comparators CMP0..CMP2 (Type1 variant). */
#define CMP0M  TK8_SFR(0x8D) /* CMP0 mode (Type1 layout): CMnEN (7), CMnOEN (6), CMnSF (5), CMnG (4) */
#define CMDB0  TK8_SFR(0x8E) /* CMP0 de-bounce time (bits 1..0: none, 2, 4, 8 clocks) */
#define CMP1M  TK8_SFR(0x8F) /* CMP1 mode (Type1 layout): CMnEN (7), CMnOEN (6), CMnSF (5), CMnG (4) */
#define CMDB1  TK8_SFR(0x90) /* CMP1 de-bounce time (bits 1..0: none, 2, 4, 8 clocks) */
#define CM1M   TK8_SFR(0x91) /* CMP1 voltage source (bits 1..0: VDD, VREF, pin) */
#define CMP2M  TK8_SFR(0x92) /* CMP2 mode (Type1 layout): CMnEN (7), CMnOEN (6), CMnSF (5), CMnG (4) */
#define CMDB2  TK8_SFR(0x93) /* CMP2 de-bounce time (bits 1..0: none, 2, 4, 8 clocks) */
#define CM2M   TK8_SFR(0x94) /* CMP2 voltage source (bits 1..0: VDD, VREF, pin) */
#define CMPINT TK8_SFR(0x95) /* comparator interrupt requests (2..0) and enables (6..4) */
#define FCM0EN  TK8_BIT(0x8D, 7) /* CMP0 on */
#define FCM0OEN TK8_BIT(0x8D, 6) /* result to the CM0O pin */
#define FCM0SF  TK8_BIT(0x8D, 5) /* special function: the result also clocks TC0 */
#define FCM0G   TK8_BIT(0x8D, 4) /* direction: 1 interrupt on low to high */
#define FCM1EN  TK8_BIT(0x8F, 7) /* CMP1 on */
#define FCM1OEN TK8_BIT(0x8F, 6) /* result to the CM1O pin */
#define FCM1SF  TK8_BIT(0x8F, 5) /* special function: the result also clocks TC0 */
#define FCM1G   TK8_BIT(0x8F, 4) /* direction: 1 interrupt on low to high */
#define FCM2EN  TK8_BIT(0x92, 7) /* CMP2 on */
#define FCM2OEN TK8_BIT(0x92, 6) /* result to the CM2O pin */
#define FCM2SF  TK8_BIT(0x92, 5) /* special function: the result also clocks TC0 */
#define FCM2G   TK8_BIT(0x92, 4) /* direction: 1 interrupt on low to high */
#define FCM0IRQ TK8_BIT(0x95, 0)
#define FCM1IRQ TK8_BIT(0x95, 1)
#define FCM2IRQ TK8_BIT(0x95, 2)
#define FCM0IEN TK8_BIT(0x95, 4)
#define FCM1IEN TK8_BIT(0x95, 5)
#define FCM2IEN TK8_BIT(0x95, 6)

#endif
